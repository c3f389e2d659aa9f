// The parameters prompt (FrmParameters): one line of text asked for before
// a launch, or the name of a new web shortcut.
#pragma once

#include <string>

#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

// What the prompt asks for; the web shortcut's name is the form's tag "1".
enum class PromptPurpose { Parameters, WebShortcutName };

class FrmParameters : public Form {
 public:
  FrmParameters(Tovrek& t, PromptPurpose purpose, const std::string& windowCaption, const std::string& text);

  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdHelp_Click();

  // The text when the prompt closed: empty after Cancel.
  const std::string& Answer() const { return (*this).Find("TxtParameters")->text; }

 private:
  Tovrek& t_;
};

// Shows the prompt modally with the poll timer off and drops onto the bar
// refused meanwhile, unloads it and returns the text it closed with. The
// poll timer stays off: the caller goes on with the launch or the drop.
std::string AskInPrompt(Tovrek& t, PromptPurpose purpose, const std::string& windowCaption, const std::string& text);

}  // namespace tovrek
