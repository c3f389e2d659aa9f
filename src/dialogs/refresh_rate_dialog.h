// The refresh-rate dialog (FrmFrequentie): one of the rates the adapter
// offers, for the setting Frequenties.
#pragma once

#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

class FrmFrequentie : public Form {
 public:
  explicit FrmFrequentie(Tovrek& t);

  void Activate() override;
  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdHelp_Click();

  // Cancel leaves the tag "1".
  bool Cancelled() const { return tag == "1"; }
  std::string tag;

 private:
  Tovrek& t_;
};

// Shows the dialog modally; unless it was cancelled, Frequenties becomes
// the chosen rate and the options are saved.
void ChooseRefreshRate(Tovrek& t);

}  // namespace tovrek
