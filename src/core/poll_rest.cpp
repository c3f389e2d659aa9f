#include "core/poll_rest.h"

#include "actions/popup_state.h"
#include "bar/hot_keys.h"
#include "bar/system_hot_keys.h"
#include "core/bars_monitor.h"
#include "core/poll_loop.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kPointerSettle = 10;  // ms a watch message waits for the pointer's move at most
constexpr BarWindow kOnScreen[] = {BarWindow::FrmTovrek, BarWindow::PicIcoon, BarWindow::FrmTray,
                                   BarWindow::FrmStartLogo, BarWindow::LijnBalk};
constexpr int kModifiers[] = {vk::Shift, vk::Control, vk::Menu, vk::LWin, vk::RWin};
constexpr TimerId kFeatureTimers[] = {TimerId::Playlist, TimerId::NowPlaying, TimerId::DisplayRecovery,
                                      TimerId::WindowPicker};

bool PointerInZone(Tovrek& t) {
  const Point pointer = t.os.input.CursorPos();
  for (int bar = 1; bar <= 8; ++bar)
    if (ZoneHolds(t.poll.zones, bar, pointer)) return true;
  return false;
}

bool SomethingOnShow(Tovrek& t) {
  if (t.bar.BarShown) return true;
  for (BarWindow w : kOnScreen)
    if (t.os.barWindows.IsVisible(w)) return true;
  return false;
}

bool SomethingRequested(const Tovrek& t) {
  const BarState& b = t.bar;
  return t.poll.CommandMenuRequest || b.MenuSwitchRequest != 0 || b.RedrawPending || b.ForcedBar ||
         b.PauseAfterDialog != 0 || b.DialogUsed != 0 || b.SlotMode != slot_mode::Off || b.KeyboardActive ||
         t.launch.LaunchPausing || PopupMenuOpen(t);
}

bool Counting(const Tovrek& t) {
  const PollState& p = t.poll;
  return p.DelayDone || p.RestingBar != 0 || p.ClickArmed || p.RightPressCalledUp || t.bar.CtrlDragHeld;
}

bool ModifierHeld(Tovrek& t) {
  for (int key : kModifiers)
    if (KeyHeld(t.os.input, key)) return true;
  return false;
}

bool FeatureTimerOn(Tovrek& t) {
  for (TimerId id : kFeatureTimers)
    if (t.os.timers.IsOn(id)) return true;
  return false;
}

bool RestartClockRuns(const Tovrek& t) { return t.options.Reload == 0 && t.core.RestartStamp != 0; }

}  // namespace

PollWork PollWorkNow(Tovrek& t) {
  if (t.bar.Dragging) return PollWork::Dragging;
  if (SomethingRequested(t)) return PollWork::Request;
  if (Counting(t)) return PollWork::Counting;
  if (FeatureTimerOn(t)) return PollWork::FeatureTimer;
  if (RestartClockRuns(t)) return PollWork::RestartClock;
  if (SomethingOnShow(t)) return PollWork::OnShow;
  if (BareHotKeyInUse(t)) return PollWork::BareHotKey;
  if (ModifierHeld(t)) return PollWork::ModifierHeld;
  if (PointerInZone(t)) return PollWork::PointerInZone;
  return PollWork::None;
}

WatchZones WatchZonesOf(const BarZones& z) {
  const int W = z.width, H = z.height, D = z.depth, gap = z.cornerGap;
  const int x = z.left, y = z.top;
  // Along an edge: [from, to) of x or y; across it: the depth.
  const int past = (z.innerEdges & monitor_edge::Bottom) != 0 ? 0 : 1;  // as ZoneHolds
  const int beyond = (z.innerEdges & monitor_edge::Right) != 0 ? 0 : 1;
  const int top0 = 0, top1 = D, bottom0 = H - D + 1, bottom1 = H + past;
  const int left0 = 0, left1 = D, right0 = W - D + 1, right1 = W + beyond;
  const int leftHalf0 = gap, leftHalf1 = z.halfWidth;
  const int rightHalf0 = W - z.halfWidth + 1, rightHalf1 = W - gap;
  const int upperHalf0 = gap, upperHalf1 = z.halfHeight;
  const int lowerHalf0 = H - z.halfHeight + 1, lowerHalf1 = H - gap;
  // On the screen: from the monitor's top left corner.
  auto at = [x, y](int l, int t, int r, int b) { return PixelRect{x + l, y + t, x + r, y + b}; };
  return {{
      at(leftHalf0, top0, leftHalf1, top1),           // 1: top, left half
      at(rightHalf0, top0, rightHalf1, top1),         // 2: top, right half
      at(right0, upperHalf0, right1, upperHalf1),     // 3: right, upper half
      at(right0, lowerHalf0, right1, lowerHalf1),     // 4: right, lower half
      at(rightHalf0, bottom0, rightHalf1, bottom1),   // 5: bottom, right half
      at(leftHalf0, bottom0, leftHalf1, bottom1),     // 6: bottom, left half
      at(left0, lowerHalf0, left1, lowerHalf1),       // 7: left, lower half
      at(left0, upperHalf0, left1, upperHalf1),       // 8: left, upper half
  }};
}

void KeepWatchZones(Tovrek& t) {
  PollState& p = t.poll;
  if (p.WatchedZonesSet && p.WatchedZones == p.zones) return;
  p.WatchedZones = p.zones;
  p.WatchedZonesSet = true;
  t.os.pointerWatch.SetZones(WatchZonesOf(p.zones));
}

// The watch reports every crossing of a zone's edge and every modifier
// key, whenever it happens: one that falls between the look below and the
// rest still wakes the poll.
void RestIfIdle(Tovrek& t) {
  Timers& timers = t.os.timers;
  if (t.core.Ending || !t.os.pointerWatch.Watching() || !timers.IsOn(TimerId::Poll) ||
      timers.IsResting(TimerId::Poll))
    return;
  if (PollWorkNow(t) != PollWork::None) return;
  timers.Rest(TimerId::Poll);
  timers.Rest(TimerId::HotKeys);
}

// The hook is called before Windows moves the pointer, and its message can
// be read before the move is done: a tick then would still find the pointer
// where it was, and the bar would wait for the beat. So the tick waits
// until the pointer is where the hook saw it go, a few milliseconds at most.
void OnWatchMessage(Tovrek& t, Point seen) {
  Timers& timers = t.os.timers;
  for (int waited = 0; waited < kPointerSettle && !(t.os.input.CursorPos() == seen); ++waited) t.os.clock.Sleep(1);
  if (timers.IsResting(TimerId::Poll)) return WakePoll(t, WakeTick::Now);
  if (timers.IsOn(TimerId::Poll)) TimerTick(t);
}

void WakePoll(Tovrek& t, WakeTick when) {
  Timers& timers = t.os.timers;
  if (!timers.IsResting(TimerId::Poll)) return;
  timers.Wake(TimerId::Poll);
  timers.Wake(TimerId::HotKeys);
  if (when != WakeTick::Now) return;
  TimerTick(t);
  if (timers.IsOn(TimerId::HotKeys)) TimerHotkey(t);
}

void StartPointerWatch(Tovrek& t) {
  t.os.pointerWatch.SetSink(&t);
  t.os.pointerWatch.Start();
}

}  // namespace tovrek
