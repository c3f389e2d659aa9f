// Switching the display mode: the matching mode, its refresh rate and
// fields, the kind of switch, the undo file and the undo window.
#include "desktop/display_change.h"

#include "actions/leave_windows.h"
#include "actions/wait_for_program.h"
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

}  // namespace

void ToggleUndoWindow(Tovrek& t) {
  t.display.UndoRunning = false;
  if (t.os.timers.IsOn(TimerId::DisplayRecovery))
    t.os.timers.Stop(TimerId::DisplayRecovery);
  else
    t.os.timers.Start(TimerId::DisplayRecovery, kUndoTickInterval);
}

void ChangeDisplayMode(Tovrek& t, int width, int& depth, AfterDepthSwitch after) {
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

  const SwitchKind kind = KindOfSwitch(t, width, depth);
  const int result = t.os.displaySettings.Change(mode);
  ScreenSizeChanged(t);  // the kept size follows at once, without waiting for WM_DISPLAYCHANGE
  WriteRecoveryFile(t, RecoveryFile::Undo, leftWidth, leftBits);
  ToggleUndoWindow(t);

  if (kind == SwitchKind::DepthSwitched && after == AfterDepthSwitch::ReadOptions) LeesTovrek(t);
  // Only a mode the system can take after a restart restarts Windows; a
  // refused mode is a plain failure and leaves the display as it was.
  if (kind == SwitchKind::RestartAllowed && result == display_change::Restart) LeaveWindows(t, EndMode::Restart);
}

}  // namespace tovrek
