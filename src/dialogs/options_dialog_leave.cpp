// The options dialog's buttons that hand off to something else, its
// display tab, and showing the dialog again while a hand-off asks for it.
#include "actions/help_pages.h"
#include "actions/leave_windows.h"
#include "bar/bar_show.h"
#include "dialogs/item_editor.h"
#include "core/language_choice.h"
#include "core/poll_timer.h"
#include "core/startup.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "desktop/display_change.h"
#include "desktop/display_menu.h"
#include "desktop/display_modes.h"
#include "desktop/pictures.h"
#include "desktop/recovery_file.h"
#include "dialogs/options_dialog.h"
#include "dialogs/refresh_rate_dialog.h"
#include "store/options_file.h"
#include "store/users.h"

namespace tovrek {

namespace {

constexpr int kShowNormal = 1;
// A width's position in this table is also the index of its ModeOptie control, six in all, and a
// depth's position is the index of its OptBit control, four in all. Tables and option buttons must
// keep the same order.
const int* const kWidths = kModeWidths;
const int* const kDepths = kModeDepths;

struct ModeSize {
  int width, bits;
};

// Gives the position of the first match, or -1 when the value is not in the table; callers must
// test for that before using the result as a control index.
int IndexOf(const int* values, int count, int value) {
  for (int i = 0; i < count; ++i)
    if (values[i] == value) return i;
  return -1;
}

// Reads the choice that Leave stored in the dialog, after its modal call has ended. When this
// returns, ShowOptionsDialog tests Ending and ReturnToOptions to decide whether another round
// follows.
void RunNext(Tovrek& t, const FrmConfiguratie& f) {
  switch (f.Next()) {
    case OptionsNext::Nothing: return;
    case OptionsNext::EndProgram: ExitProgram(t); return;
    case OptionsNext::Users: OpenUsersDialog(t); return;
    case OptionsNext::Language: ChooseLanguage(t, LanguageMode::FromOptions); return;
    case OptionsNext::Picture: ChoosePicture(t, f.NextPictureKind()); return;
    case OptionsNext::LeaveWindows: LeaveWindows(t, static_cast<EndMode>(f.NextEndMode())); return;
    case OptionsNext::HomePage:
      // The program has no web site: its home is the start page of the
      // help shipped beside it.
      ShowHelp(t, help_topic::StartPage);
      // Only with an empty item table does control run on into the item editor; otherwise the help
      // page is the whole hand-off.
      if (t.items.TableEmpty != 1) return;
      [[fallthrough]];
    case OptionsNext::ItemEditor:
      // ShowOptionsDialog set this flag and returns at once while it is set, so it is cleared
      // before the editor opens; otherwise a call made from there would do nothing.
      t.core.OptionsOpen = false;
      t.CurrentItem = 1;
      OpenItemEditor(t);
      return;
  }
}

}  // namespace

// Records the choice without acting on it: RunNext acts once the modal call is over. The choice is
// stored before Unload so that it is in place by then.
void FrmConfiguratie::Leave(OptionsNext next) {
  next_ = next;
  Unload();
}

void FrmConfiguratie::CmdEinde_Click() {
  if (ReadyToLeave()) Leave(OptionsNext::EndProgram);
}

void FrmConfiguratie::CmdAnnuleer_Click() {
  if (ReadyToLeave()) Leave(t_.items.TableEmpty == 1 ? OptionsNext::ItemEditor : OptionsNext::Nothing);
}

void FrmConfiguratie::CmdWijzigen_Click() {
  if (ReadyToLeave()) Leave(OptionsNext::ItemEditor);
}

void FrmConfiguratie::CmdGebruiker_Click() {
  if (!ReadyToLeave()) return;
  // Set only after ReadyToLeave agrees. ShowOptionsDialog clears it before each showing, so a
  // request brings the dialog back for one more round, not for good.
  t_.core.ReturnToOptions = true;
  Leave(OptionsNext::Users);
}

void FrmConfiguratie::CmdTaal_Click() {
  if (!ReadyToLeave()) return;
  t_.core.ReturnToOptions = true;
  Leave(OptionsNext::Language);
}

void FrmConfiguratie::CmdHomePage_Click() {
  if (ReadyToLeave()) Leave(OptionsNext::HomePage);
}

void FrmConfiguratie::CmdPicture_Click(int kind) {
  if (!ReadyToLeave()) return;
  t_.core.ReturnToOptions = true;
  nextPicture_ = kind;
  Leave(OptionsNext::Picture);
}

void FrmConfiguratie::CmdLeave_Click(int endMode) {
  if (!ReadyToLeave()) return;
  nextEndMode_ = endMode;
  Leave(OptionsNext::LeaveWindows);
}

// ---- The display tab ----------------------------------------------------------

void FrmConfiguratie::UpdateDisplayTab(int depth) {
  // Options are selected from code below, and OptBit_Click gives up while Loading(), which keeps
  // such a selection from starting this method again. Each raise needs the matching decrement at
  // the end.
  ++loading_;
  ReadScreenMetrics(t_);
  Control& changeAtStart = (*this)("ChkWijzigStart");
  changeAtStart.enabled = false;
  // Depth 0 means the depth the screen has now. The start-up check box can be used only when
  // another depth is being looked at.
  if (depth == 0) depth = t_.core.ScreenBits;
  if (depth != t_.core.ScreenBits) changeAtStart.enabled = true;
  // Only what the adapter offers can be chosen.
  for (int i = 0; i < 6; ++i) (*this)("ModeOptie", i).enabled = false;
  for (int i = 0; i < 4; ++i) (*this)("OptBit", i).enabled = false;
  EnsureDisplayModes(t_);
  for (const DisplayMode& listed : t_.display.ModeList) {
    const ModeSize m{static_cast<int>(listed.width), static_cast<int>(listed.bits)};
    const int bit = IndexOf(kDepths, 4, m.bits);
    if (bit < 0) continue;
    Control& depthOption = (*this)("OptBit", bit);
    depthOption.enabled = true;
    // A mode of another depth enables just its depth button. With depth 16, a listed 32-bit mode
    // makes 32 available but adds no width; a 16-bit mode goes on to enable its width too.
    if (m.bits != depth) continue;
    SelectOption(depthOption);
    const int mode = IndexOf(kWidths, 6, m.width);
    if (mode < 0) continue;
    Control& widthOption = (*this)("ModeOptie", mode);
    widthOption.enabled = true;
    if (m.width == t_.core.ScreenWidth) SelectOption(widthOption);
  }
  --loading_;
}

void FrmConfiguratie::OptBit_Click(int index) {
  if (Loading() || index < 0 || index > 3) return;
  UpdateDisplayTab(kDepths[index]);
  if (kDepths[index] != t_.core.ScreenBits) SelectOption((*this)("ModeOptie", 0));
}

void FrmConfiguratie::CmdWijzigScherm_Click() {
  const int remembered = (*this)("ChkWijzigStart").value;
  if (!ReadyToLeave()) return;
  t_.options.WijzigStart = static_cast<uint8_t>(remembered);
  int newWidth = 0;
  for (int i = 0; i < 6 && newWidth == 0; ++i)
    if ((*this)("ModeOptie", i).value) newWidth = kWidths[i];
  int depth = t_.core.ScreenBits;
  for (int i = 0; i < 4; ++i)
    if ((*this)("OptBit", i).value) depth = kDepths[i];
  // Width 0 means that no width option was selected, and then the screen is left alone. The
  // refresh after it reads the screen again, whether or not the mode changed.
  if (newWidth != 0) ChangeDisplayMode(t_, newWidth, depth);
  UpdateDisplayTab(0);
}

void FrmConfiguratie::CmdScherm_Click(int index) {
  if (index == 0) {
    t_.os.shell.Execute("Open", "rundll32.exe", std::string("shell32.dll,Control_RunDLL desk.cpl"), std::string(),
                        kShowNormal);
  } else if (index == 1) {
    StartScreenSaver(t_);
  } else if (index == 2) {
    ChooseRefreshRateInDialog(t_);
  }
}

// ---- Showing ------------------------------------------------------------------

void ShowOptionsDialog(Tovrek& t) {
  if (t.launch.BarInactive == 1 || t.core.OptionsOpen) return;
  for (;;) {
    StopPollTimer(t);
    t.core.ReturnToOptions = false;
    t.core.OptionsOpen = true;
    HideIfVisible(t, BarWindow::PicIcoon);
    HideIfVisible(t, BarWindow::FrmTovrek);
    {
      // The dialog must outlive RunNext, which still reads the choice from it, yet be gone before
      // the next round builds a new one; the inner block gives it that lifetime.
      FrmConfiguratie dialog(t);
      RegisterDialog(t, DialogKind::Options, &dialog);
      t.os.forms.ShowModal(dialog);
      ForgetDialog(t, DialogKind::Options);
      UnloadForms(t, UnloadWhich::AllDialogs);
      RunNext(t, dialog);
    }
    // When the program is ending, the poll timer is not started again.
    if (t.core.Ending) return;
    if (!t.core.ReturnToOptions) break;
  }
  t.core.OptionsOpen = false;
  StartPollTimer(t);
}

}  // namespace tovrek
