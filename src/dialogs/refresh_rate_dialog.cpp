/*
 * Lets the user pick one of the adapter's refresh rates in a small modal dialog and stores the
 * choice in the options. ChooseRefreshRate gets the display modes ready, stops the poll timer
 * while the dialog is open and reads the result from the closed form. Activate fills the list from
 * the shared display data, and Cancel is told from OK by the form's tag. ChooseRefreshRateInDialog
 * adds the saving.
 */
#include "dialogs/refresh_rate_dialog.h"

#include <string>

#include "actions/help_pages.h"
#include "bar/bar_show.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "desktop/display_modes.h"
#include "dialogs/dialog_buttons.h"
#include "dialogs/dialog_pointers.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

// Layout in twips.
constexpr int kMargin = 120;
constexpr int kLabelWidth = 700;
constexpr int kComboWidth = 1500;
constexpr int kRowHeight = 315;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 375;
constexpr int kHelpWidth = 450;
constexpr int kGap = 120;
// Two buttons, the gaps and the help button set the width: 120 + 2200 + 120 + 120 + 450 + 120 =
// 3130 twips.
constexpr int kFormWidth = kMargin + 2 * kButtonWidth + kGap + kGap + kHelpWidth + kMargin;
constexpr int kButtonsTop = kMargin + kRowHeight + 2 * kGap;
constexpr int kFormHeight = kButtonsTop + kButtonHeight + kMargin;

}  // namespace

FrmFrequentie::FrmFrequentie(Tovrek& t) : Form("FrmFrequentie", t.Text(983), kFormWidth, kFormHeight), t_(t) {
  frameEdge = kDialogFrame;
  Control& rates = Add(ControlKind::ComboBox, "CmbFrequenties", {kMargin, kMargin, kComboWidth, kRowHeight});
  SetFocus(rates);
  Control& hertz =
      Add(ControlKind::Label, "LblHertz", {kMargin + kComboWidth + kGap, kMargin + 45, kLabelWidth, kRowHeight});
  hertz.caption = "Hertz";

  AddOkCancelHelp(*this, t,
                  {kMargin, kButtonsTop, kButtonWidth, kButtonHeight, kGap, kFormWidth - kMargin, kHelpWidth},
                  {[this] { CmdOK_Click(); }, [this] { CmdAnnuleer_Click(); }, [this] { CmdHelp_Click(); }});
}

// The rates on each activation; the one set now is selected, else the
// first. The first activation also puts the dialog on top (it is the
// foreground window then) with the program's pointer.
void FrmFrequentie::Activate() {
  if (!activated_) {
    // Set before the window is looked up, so this step is not tried again when there is no
    // foreground window.
    activated_ = true;
    const WindowRef window = t_.os.windows.ForegroundWindow();
    if (window != 0) {
      BringToFront(t_, window, front_mode::Topmost);
      const Pointer program = PointersFor(t_, window).program;
      for (const char* name : {"CmbFrequenties", "CmdOK", "CmdAnnuleer", "CmdHelp"}) (*this)(name).pointer = program;
    }
  }
  Control& rates = (*this)("CmbFrequenties");
  rates.list.clear();
  rates.listIndex = t_.display.RefreshRates.empty() ? -1 : 0;
  for (int hz : t_.display.RefreshRates) {
    // The list's size before the push is the index this rate is about to get. With rates 60, 75
    // and 85 and 75 set, the size is 1 when 75 comes up, so index 1 is selected.
    if (hz == t_.options.Frequenties) rates.listIndex = static_cast<int>(rates.list.size());
    rates.list.push_back(std::to_string(hz));
  }
  rates.text = rates.listIndex >= 0 ? rates.list[static_cast<size_t>(rates.listIndex)] : std::string();
  t_.bar.DialogUsed = dialog_used::Dialog;
}

void FrmFrequentie::CmdOK_Click() { Unload(); }

void FrmFrequentie::CmdAnnuleer_Click() {
  // The tag must be set before the form closes, as Cancelled() is asked right after the modal
  // call.
  tag = "1";
  Unload();
}

void FrmFrequentie::CmdHelp_Click() { ShowHelp(t_, help_topic::RefreshRate); }

bool ChooseRefreshRate(Tovrek& t, int16_t& rate) {
  EnsureDisplayModes(t);
  FrmFrequentie dialog(t);
  StopPollTimer(t);
  RegisterDialog(t, DialogKind::RefreshRate, &dialog);
  t.os.forms.ShowModal(dialog);
  ForgetDialog(t, DialogKind::RefreshRate);
  StartPollTimer(t);
  // The timer is already running again here, so both outcomes restore it. On Cancel the caller's
  // rate stays untouched.
  if (dialog.Cancelled()) return false;
  const Control& rates = dialog("CmbFrequenties");
  const std::string chosen = rates.listIndex >= 0 && rates.listIndex < static_cast<int>(rates.list.size())
                                 ? rates.list[static_cast<size_t>(rates.listIndex)]
                                 : rates.text;
  // Zeroed first, so a number that does not fit 16 bits cannot leave the caller's old rate
  // standing as if it had been chosen.
  rate = 0;
  AssignIfFits(rate, LeadingNumber(chosen));
  return true;
}

void ChooseRefreshRateInDialog(Tovrek& t) {
  int16_t rate = 0;
  if (!ChooseRefreshRate(t, rate)) return;
  t.options.Frequenties = rate;
  SaveOptions(t);
}

}  // namespace tovrek
