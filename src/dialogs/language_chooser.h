// The language chooser: lists the language modules beside the program and
// lets the user pick one. The full file browser takes its place later.
#pragma once

#include <string>

#include "core/language_choice.h"
#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

class LanguageChooser : public Form {
 public:
  LanguageChooser(Tovrek& t, LanguageMode mode);

  // Fills the list from the Language folder and preselects the module in use.
  void Fill();
  // Opening the chooser counts as a dialog used, like the file browser.
  void Load() override;

  bool Accepted() const { return accepted_; }
  const std::string& ChosenPath() const { return chosenPath_; }

  void LstFiles_Click();
  void LstFiles_DblClick();
  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdBewerken_Click();

 private:
  std::string SelectedPath();

  Tovrek& t_;
  LanguageMode mode_;
  std::string folder_;
  bool accepted_ = false;
  std::string chosenPath_;
};

}  // namespace tovrek
