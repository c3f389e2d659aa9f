// Switching the display mode: the matching mode, its refresh rate and
// fields, the kind of switch, the undo file and the undo window.
#include "desktop/display_change.h"

#include "actions/leave_windows.h"
#include "actions/wait_for_program.h"
#include "core/error_box.h"
#include "core/poll_timer.h"
#include "core/screen_size.h"
#include "core/tovrek.h"
#include "desktop/display_modes.h"
#include "desktop/display_undo.h"
#include "desktop/recovery_file.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr uint8_t kWindows9x = 1;  // OsKind
constexpr uint32_t kAllBits = 0xFFFFFFFFu;
constexpr int kQuickResShown = 1;  // SW_SHOWNORMAL
constexpr int kShellStarted = 33;

constexpr int kSwitchRetries = 3;     // further requests of a switch that did not show
constexpr int kReadBackPauseMs = 200;  // before the mode is read back once more

enum class SwitchKind { Plain, DepthSwitched, RestartAllowed };

// The first listed mode of the width and, for a depth above 0, of that
// depth and the width's own height. -1 when none.
int MatchingMode(const Tovrek& t, int width, int depth) {
  const DisplayState& d = t.display;
  for (int n = 0; n < d.ModeCount && n < static_cast<int>(d.ModeList.size()); ++n) {
    const DisplayMode& m = d.ModeList[static_cast<size_t>(n)];
    if (static_cast<int>(m.width) != width) continue;
    if (depth <= 0) return n;
    if (static_cast<int>(m.bits) == depth && static_cast<int>(m.height) == d.TargetHeight) return n;
  }
  return -1;
}

// The highest rate of the listed modes (from mode 1 on) of the same size
// and depth.
uint32_t HighestRate(const Tovrek& t, const DisplayMode& chosen) {
  uint32_t best = 0;
  const auto& list = t.display.ModeList;
  for (size_t n = 1; n < list.size() && n < static_cast<size_t>(t.display.ModeCount); ++n) {
    const DisplayMode& m = list[n];
    if (m.width == chosen.width && m.height == chosen.height && m.bits == chosen.bits && m.frequency > best)
      best = m.frequency;
  }
  return best;
}

uint32_t RefreshRateFor(const Tovrek& t, const DisplayMode& chosen, int depth) {
  if (t.core.OsKind == kWindows9x) return kAllBits;
  if (depth <= 0) return 0;
  if (t.options.Frequenties != 0) return static_cast<uint32_t>(static_cast<uint16_t>(t.options.Frequenties));
  return HighestRate(t, chosen);
}

// Windows 9x switches colour depth through its QuickRes tool first; the
// bar stays inactive until the tool has ended.
void RunQuickRes(Tovrek& t, int width, int depth) {
  StopPollTimer(t);
  const std::string parameters = "DeskCp16.dll,QUICKRES_RUNDLLENTRY " + QuickResText(t, width, depth);
  NoteChildrenBeforeLaunch(t);
  if (t.os.shell.Execute("Open", "Rundll.exe", parameters, {}, kQuickResShown) >= kShellStarted) {
    t.launch.BarInactive = 1;
    WaitForLaunchedProgram(t);
    t.launch.BarInactive = 0;
  }
  StartPollTimer(t);
}

SwitchKind KindOfSwitch(Tovrek& t, int width, int depth) {
  if (depth <= 0 || depth == t.core.ScreenBits) return SwitchKind::Plain;
  if (t.options.WijzigStart == 1) return SwitchKind::RestartAllowed;
  if (t.core.OsKind == kWindows9x) RunQuickRes(t, width, depth);
  return SwitchKind::DepthSwitched;
}

// The display shows the mode asked for: its size and, when the switch
// names one, its depth. A system that does not say counts as showing it.
bool Shows(Tovrek& t, const DisplayMode& mode) {
  DisplayMode now;
  if (!t.os.displaySettings.Current(now)) return true;
  if (now.width != mode.width || now.height != mode.height) return false;
  return (mode.fields & display_field::BitsPerPel) == 0 || now.bits == mode.bits;
}

// A switch can be reported as made and yet not be what the display shows
// (another program that switches at about the same moment wins over it),
// so the mode is read back and asked for again a few times. A switch that
// never shows is left at that, as a refused one is.
int SwitchAndReadBack(Tovrek& t, const DisplayMode& mode) {
  int result = t.os.displaySettings.Change(mode);
  for (int again = 0; again < kSwitchRetries && result == display_change::Successful && !Shows(t, mode); ++again) {
    t.os.clock.Sleep(kReadBackPauseMs);
    if (Shows(t, mode)) break;  // it only came late
    result = t.os.displaySettings.Change(mode);
  }
  return result;
}

}  // namespace

void ToggleUndoWindow(Tovrek& t) {
  t.display.UndoRunning = false;
  if (t.os.timers.IsOn(TimerId::DisplayRecovery))
    t.os.timers.Stop(TimerId::DisplayRecovery);
  else
    t.os.timers.Start(TimerId::DisplayRecovery, kUndoTickInterval);
}

void ChangeDisplayMode(Tovrek& t, int width, int& depth, AfterDepthSwitch after, SwitchReason reason) {
  ReadScreenMetrics(t);
  const int leftWidth = t.core.ScreenWidth;
  const int leftBits = t.core.ScreenBits;
  if (width == 0) {
    const Item& item = t.items[t.CurrentItem];
    if (item.Resolutie > 5) return;
    width = kModeWidths[item.Resolutie];
    if (item.Diepte <= 3) depth = kModeDepths[item.Diepte];
  }
  QuickResText(t, width, depth);

  EnsureDisplayModes(t);
  const int n = MatchingMode(t, width, depth);
  if (n < 0) return;
  DisplayMode mode = t.display.ModeList[static_cast<size_t>(n)];
  mode.frequency = RefreshRateFor(t, mode, depth);
  mode.fields = display_field::PelsWidth | display_field::PelsHeight | display_field::DisplayFrequency;
  if (depth > 0) mode.fields |= display_field::BitsPerPel;

  if (reason == SwitchReason::Choice && !WriteRecoveryFile(t, RecoveryFile::Undo, leftWidth, leftBits)) {
    ShowErrorBox(t, t.Text(175) + RecoveryFilePath(t, RecoveryFile::Undo));
    return;
  }
  if (reason == SwitchReason::Return) DeleteRecoveryFile(t, RecoveryFile::Undo);

  const SwitchKind kind = KindOfSwitch(t, width, depth);
  const int result = SwitchAndReadBack(t, mode);
  ScreenSizeChanged(t);  // the kept size follows at once, without waiting for WM_DISPLAYCHANGE
  ToggleUndoWindow(t);
  if (!t.os.timers.IsOn(TimerId::DisplayRecovery)) DeleteRecoveryFile(t, RecoveryFile::Undo);

  if (kind == SwitchKind::DepthSwitched && after == AfterDepthSwitch::ReadOptions) LeesTovrek(t);
  // Only a mode the system can take after a restart restarts Windows; a
  // refused mode is a plain failure and leaves the display as it was.
  if (kind == SwitchKind::RestartAllowed && result == display_change::Restart) LeaveWindows(t, EndMode::Restart);
}

}  // namespace tovrek
