#include "core/poll_loop.h"

#include "actions/command_menu.h"
#include "actions/popup_leftovers.h"
#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "bar/drag_release.h"
#include "bar/hot_keys.h"
#include "core/bars_monitor.h"
#include "core/full_screen.h"
#include "core/idle_restart.h"
#include "core/poll_rest.h"
#include "core/pump_pause.h"
#include "core/screen_size.h"
#include "core/tick_guard.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"

namespace tovrek {

namespace {

constexpr int kRightButtonNudge = 300;  // ms the pointer stays off the screen
constexpr int kInnerEdgeRest = 150;     // ms the pointer rests at an edge to another monitor, at least

// A click anywhere but on the bar or its highlight box releases the bar.
void ReleaseOnClickElsewhere(Tovrek& t) {
  BarState& b = t.bar;
  if (!LeftButtonDown(t) || !b.BarShown || b.Dragging || t.poll.ShownOnPress) return;
  BarWindows& w = t.os.barWindows;
  const WindowRef under = w.WindowFromPoint(t.os.input.CursorPos());
  if (under != w.Ref(BarWindow::FrmTovrek) && under != w.Ref(BarWindow::PicIcoon)) b.BarShown = false;
}

// The bar is called up with the right button held: it goes up as a popup
// menu. The pointer first leaves the screen for a moment and comes back to
// where it was, which is also where the menu will put it back.
void CallUpAsMenu(Tovrek& t) {
  PollState& p = t.poll;
  Input& input = t.os.input;
  p.CalledAt = input.CursorPos();
  input.SetCursorPos({p.zones.left + p.zones.width + 100, p.zones.top + p.zones.height / 2});
  t.os.clock.Sleep(kRightButtonNudge);
  input.SetCursorPos(p.CalledAt);
  p.BarAsMenu = true;
}

// Muisklik0: the pointer must reach the edge with the left button up and
// the button be pressed there afterwards. True when the bar may be shown.
bool ClickConditionMet(Tovrek& t) {
  const BarState& b = t.bar;
  if (t.options.Muisklik0 == 0 || b.Dragging || b.BarShown || b.RedrawPending || b.MenuSwitchRequest != 0 ||
      b.CtrlDragHeld)
    return true;
  PollState& p = t.poll;
  if (p.ClickArmed) return LeftButtonDown(t) == 1;
  if (LeftButtonDown(t) == 0) p.ClickArmed = true;
  return false;
}

// Muisklik1: the bar only while Shift is held.
bool ShiftConditionMet(Tovrek& t) {
  const BarState& b = t.bar;
  if (t.options.Muisklik1 == 0 || b.BarShown || b.RedrawPending || b.MenuSwitchRequest != 0 ||
      b.SlotMode != slot_mode::Off || b.ForcedBar)
    return true;
  return KeyHeld(t.os.input, vk::Shift);
}

// An edge that borders another monitor does not stop the pointer, which
// crosses it on its way from one monitor to the other: a bar there comes up
// only once the pointer has stayed in its zone for the reveal delay, and
// never for less than kInnerEdgeRest. True when it has, or the bar's edge
// is an outer one.
bool RestedAtInnerEdge(Tovrek& t, int bar) {
  PollState& p = t.poll;
  if ((p.zones.innerEdges & EdgeOfBar(bar)) == 0) return true;
  const uint32_t now = t.os.clock.TickCount();
  if (p.RestingBar != bar) {
    p.RestingBar = bar;
    p.RestingSince = now;
    return false;
  }
  const int wait = t.options.Gevoeligheid > kInnerEdgeRest ? t.options.Gevoeligheid : kInnerEdgeRest;
  return static_cast<uint32_t>(now - p.RestingSince) >= static_cast<uint32_t>(wait);
}

// What the tick does while no zone holds the pointer.
void Idle(Tovrek& t) {
  BarWindows& w = t.os.barWindows;
  if (w.IsVisible(BarWindow::FrmTovrek)) {
    w.Hide(BarWindow::FrmTovrek);
    HideIfVisible(t, BarWindow::FrmTray);
    HideIfVisible(t, BarWindow::PicIcoon);
    HideIfVisible(t, BarWindow::LijnBalk);
  }
  if (t.bar.Locked) MatchHotKeys(t, kBarKeysRefused);
  BarState& b = t.bar;
  if (!b.Dragging && !t.launch.LaunchPausing && b.DialogUsed != 0) {
    UnloadForms(t, UnloadWhich::AllDialogs);
    if (b.DialogUsed == dialog_used::Dialog && t.options.Reload == 0) t.core.RestartStamp = t.os.clock.SecondsSinceMidnight();
    b.DialogUsed = dialog_used::None;
  }
  if (RestartWhenIdle(t)) return;
  HideIfVisible(t, BarWindow::FrmTray);
}

// Steps 1 to 4 of the tick: requests and leftovers of other parts. False
// when the program is ending.
bool BeforeZones(Tovrek& t) {
  if (t.poll.CommandMenuRequest) ShowCommandMenu(t);
  if (t.core.Ending) return false;
  ClearClosedPopupState(t);
  if (t.bar.PauseAfterDialog == 2) {
    if (t.os.barWindows.IsVisible(BarWindow::FrmTovrek)) PumpPause(t, 1);
    t.bar.PauseAfterDialog = 0;
  }
  if (t.core.Ending) return false;
  ReleaseOnClickElsewhere(t);
  return true;
}

}  // namespace

BarZones ComputeZones(const ZoneSettings& s) {
  BarZones z;
  z.left = s.screenLeft;
  z.top = s.screenTop;
  z.innerEdges = s.innerEdges;
  z.width = s.screenWidth;
  z.height = s.screenHeight;
  const double W = s.screenWidth, H = s.screenHeight;
  if (s.WerkAfstand == 0) {
    z.halfWidth = static_cast<int>(RoundHalfEven(W / 2 - 5));
    z.halfHeight = static_cast<int>(RoundHalfEven(H / 2 - 5));
  } else {
    z.halfWidth = static_cast<int>(RoundHalfEven(W / 2 - s.WerkAfstand * (W / 19)));
    z.halfHeight = static_cast<int>(RoundHalfEven(H / 2 - s.WerkAfstand * (H / 19)));
  }
  if (s.barShown) {
    // A shown bar's zone covers the bar and Focus button lengths beyond it.
    const int length = (s.shownButtons + s.Focus) * (s.IcoGrootte + s.ButtonMargins + s.PictoRuimte);
    if (length > z.halfWidth) z.halfWidth = length;
    if (length > z.halfHeight) z.halfHeight = length;
  }
  if (s.barShown || s.menuSwitchRequest) {
    const int tpp = s.TwipsPerPixel > 0 ? s.TwipsPerPixel : 15;
    z.depth = static_cast<int>(RoundHalfEven(static_cast<double>(s.ButtonPitch) / tpp * s.Focus));
    z.cornerGap = 0;
  } else {
    z.depth = kIdleZoneDepth;
    z.cornerGap = s.dragging ? 0 : s.Hoek;
  }
  return z;
}

ZoneSettings ZoneSettingsOf(const Tovrek& t, Point screenPixels) {
  ZoneSettings s;
  s.screenLeft = t.core.KnownScreenLeft;
  s.screenTop = t.core.KnownScreenTop;
  s.screenWidth = screenPixels.x;
  s.screenHeight = screenPixels.y;
  s.innerEdges = t.core.KnownInnerEdges;
  s.WerkAfstand = t.options.WerkAfstand;
  s.Hoek = t.options.Hoek;
  s.Focus = t.options.Focus;
  s.IcoGrootte = t.geometry.px.icon;
  s.PictoRuimte = t.geometry.px.gap;
  s.ButtonMargins = 2 * t.geometry.px.iconInset();
  s.ButtonPitch = t.geometry.ButtonPitch;
  s.TwipsPerPixel = t.core.TwipsPerPixel;
  s.barShown = t.bar.BarShown;
  s.menuSwitchRequest = t.bar.MenuSwitchRequest != 0;
  s.dragging = t.bar.Dragging;
  s.shownButtons = t.geometry.n;
  return s;
}

bool ZoneHolds(const BarZones& z, int bar, Point screen) {
  const Point p{screen.x - z.left, screen.y - z.top};
  const int W = z.width, H = z.height, D = z.depth, gap = z.cornerGap;
  const bool top = 0 <= p.y && p.y < D;
  // The line just past the right or the bottom edge counts (a pointer set
  // there lands on the edge), unless another monitor begins there.
  const int lastY = (z.innerEdges & monitor_edge::Bottom) != 0 ? H - 1 : H;
  const int lastX = (z.innerEdges & monitor_edge::Right) != 0 ? W - 1 : W;
  const bool bottom = H - D < p.y && p.y <= lastY;
  const bool right = W - D < p.x && p.x <= lastX;
  const bool left = 0 <= p.x && p.x < D;
  const bool leftHalf = gap <= p.x && p.x < z.halfWidth;
  const bool rightHalf = W - z.halfWidth < p.x && p.x < W - gap;
  const bool upperHalf = gap <= p.y && p.y < z.halfHeight;
  const bool lowerHalf = H - z.halfHeight < p.y && p.y < H - gap;
  switch (bar) {
    case 1: return leftHalf && top;
    case 2: return rightHalf && top;
    case 3: return right && upperHalf;
    case 4: return right && lowerHalf;
    case 5: return rightHalf && bottom;
    case 6: return leftHalf && bottom;
    case 7: return left && lowerHalf;
    case 8: return left && upperHalf;
    default: return false;
  }
}

void TimerTick(Tovrek& t) {
  if (t.poll.InTick || t.core.Ending) return;  // PumpPause dispatches this timer too
  TickGuard guard(t.poll.InTick);
  if (!BeforeZones(t)) return;

  BarState& b = t.bar;
  if (b.MenuSwitchRequest != 0 || b.Dragging) b.HighlightedPosition = 0;
  if (b.Dragging && !LeftButtonDown(t)) EndDragOnRelease(t);
  PollState& p = t.poll;
  p.zones = ComputeZones(ZoneSettingsOf(t, ScreenSize(t)));
  KeepWatchZones(t);

  if (!b.BarShown) MatchHotKeys(t, kBarKeysAllowed);
  if (t.core.Ending) return;
  const Point pointer = t.os.input.CursorPos();
  p.LastPointer = pointer;
  if (p.RightPressCalledUp && !KeyHeld(t.os.input, vk::RButton)) p.RightPressCalledUp = false;
  b.CtrlDragHeld = KeyHeld(t.os.input, vk::Control) && LeftButtonDown(t);

  // A full-screen program in front keeps the edges quiet, as if the pointer
  // were in no zone; a bar called up on purpose (a hot key, or one already
  // on show) is left alone. Asked at most once a tick, and only in a zone.
  enum class Front { Unknown, FullScreen, Other } front = Front::Unknown;
  for (int bar = t.CurrentBar > 1 ? t.CurrentBar : 1; bar <= 8; ++bar) {
    if (ZoneHolds(p.zones, bar, pointer)) {
      if (front == Front::Unknown)
        front = !b.BarShown && !b.ForcedBar && FullScreenProgramInFront(t, ScreenArea(t))
                    ? Front::FullScreen
                    : Front::Other;
      if (front == Front::Other) {
        ActivateBar(t, bar);
        return;
      }
    }
    if (t.CurrentBar != 0) ResetWaarden(t);
    p.ClickArmed = false;
  }
  Idle(t);
}

void ActivateBar(Tovrek& t, int bar) {
  BarState& b = t.bar;
  PollState& p = t.poll;
  t.CurrentBar = bar;
  p.ShownOnPress = false;
  p.BarAsMenu = false;
  if (!b.BarShown && !b.ForcedBar && !b.RedrawPending && b.MenuSwitchRequest == 0) {
    if (!RestedAtInnerEdge(t, bar)) return;
    if (p.RestingBar == bar) p.DelayDone = true;  // the rest was the delay
  }
  if (!b.ForcedBar) {
    // One call-up per press: a button kept held shows what it called up.
    if (KeyHeld(t.os.input, vk::RButton)) {
      if (!p.RightPressCalledUp) CallUpAsMenu(t);
      p.RightPressCalledUp = true;
    } else if (!ClickConditionMet(t)) {
      return;
    }
  }
  if (!ShiftConditionMet(t)) return;
  if (!b.BarShown) {
    ControleerAantalItems(t, bar);
    WaardenForceFocus(t, bar);
  }
  if (t.options.Gevoeligheid <= 0 || b.ForcedBar || p.DelayDone) {
    Zichtbaar(t);
    b.ForcedBar = false;
    if (LeftButtonDown(t)) p.ShownOnPress = true;
    return;
  }
  // The sensitivity delay: the bar comes on the next tick if the pointer
  // is still in the zone; the zone test resets DelayDone when it has left.
  p.DelayDone = true;
  if (b.SlotMode == slot_mode::Off && !b.Dragging && !b.BarShown && !b.RedrawPending && b.MenuSwitchRequest == 0)
    PumpPause(t, t.options.Gevoeligheid / 1000.0);
}

void ResetWaarden(Tovrek& t) {
  BarState& b = t.bar;
  PollState& p = t.poll;
  t.CurrentBar = 0;
  b.BarShown = false;
  b.MenuSwitchRequest = 0;
  p.zones.depth = kIdleZoneDepth;
  p.DelayDone = false;
  p.RestingBar = 0;
  p.ClickArmed = false;
  b.HighlightedPosition = 0;
  b.KeyboardActive = false;
  b.DwellNow = 0;
  MaakFrmTovrekSchoon(t);
  t.os.barWindows.CanvasOf(BarWindow::PicIcoon).SetBackground(nullptr);
  t.geometry.BarPicture.reset();
  PostponeIdleRestart(t);
}

int LeftButtonDown(Tovrek& t) { return KeyHeld(t.os.input, vk::LButton) ? 1 : 0; }

}  // namespace tovrek
