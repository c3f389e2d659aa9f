// The refresh-rate dialog (FrmFrequentie): one of the rates the adapter
// offers, for the setting Frequenties.
#pragma once

#include <cstdint>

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
  bool activated_ = false;
};

// Shows the dialog modally; true when it was closed with OK, `rate` then
// holds the rate chosen in its list.
bool ChooseRefreshRate(Tovrek& t, int16_t& rate);

// The display cascade's entry for it: unless the dialog was cancelled,
// Frequenties becomes the chosen rate and the options are saved.
void ChooseRefreshRateInDialog(Tovrek& t);

}  // namespace tovrek
