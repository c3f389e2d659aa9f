#include "bar/tray_icon.h"

#include "actions/leave_windows.h"
#include "bar/bar_show.h"
#include "bar/system_hot_keys.h"
#include "core/idle_restart.h"
#include "core/poll_rest.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

bool Busy(const Tovrek& t) {
  const BarState& b = t.bar;
  return b.BarShown || b.Dragging || b.SlotMode != slot_mode::Off || DialogOpen(t) || t.poll.CommandMenuRequest ||
         t.drop.PasteState != paste_state::Off;
}

// The primary click: the bar inactive comes back, the bar active goes off.
void SwitchBarOnOrOff(Tovrek& t) {
  SetTrayPictures(t);
  if (t.launch.BarInactive == 1) {
    // Set before ZetIcoon, because TrayTip reads BarInactive: the other way round, the new picture
    // would carry the old tip.
    t.launch.BarInactive = 0;
    ZetIcoon(t, t.tray.active, TrayMessage::Modify);
    StartPollTimer(t);
    PostponeIdleRestart(t);
    return;
  }
  t.launch.BarInactive = 1;
  ZetIcoon(t, t.tray.inactive, TrayMessage::Modify);
  StopPollTimer(t);
}

// Shift, Ctrl and Alt, each on its own and in this order, end Windows.
bool EndWindowsByModifier(Tovrek& t) {
  Input& input = t.os.input;
  // The first key found held wins, so Shift and Ctrl together shut down rather than restart.
  if (KeyHeld(input, vk::Shift))
    LeaveWindows(t, EndMode::ShutDown);
  else if (KeyHeld(input, vk::Control))
    LeaveWindows(t, EndMode::Restart);
  else if (KeyHeld(input, vk::Menu))
    LeaveWindows(t, EndMode::LogOff);
  else
    return false;
  return true;
}

// A click is a press and a release on the icon. A release alone is none:
// the window system may hand the icon the release of a right press that
// closed a menu elsewhere. False for a press and for such a release.
bool CompletesAClick(Tovrek& t, int mouseMessage) {
  int& pressed = t.tray.pressed;
  switch (mouseMessage) {
    case kTrayLeftButtonDown: pressed |= mouse_button::Left; return false;
    case kTrayRightButtonDown: pressed |= mouse_button::Right; return false;
    case kTrayLeftButtonUp:
    case kTrayRightButtonUp: {
      const int button = mouseMessage == kTrayLeftButtonUp ? mouse_button::Left : mouse_button::Right;
      const bool wasPressed = (pressed & button) != 0;
      pressed &= ~button;
      return wasPressed;
    }
    default: return true;
  }
}

}  // namespace

std::string TrayTip(Tovrek& t) {
  std::string tip = " Tovrek";
  if (t.launch.BarInactive == 1) tip += TrimRight(t.PaddedText(111));
  return tip + t.PaddedText(112) + t.paths.UserName + " (" + t.paths.GroupName + ") ";
}

void SetTrayPictures(Tovrek& t) {
  static constexpr TrayState kPairs[] = {
      {TrayImage::Program, TrayImage::A1}, {TrayImage::A4, TrayImage::B4}, {TrayImage::A5, TrayImage::B5},
      {TrayImage::A2, TrayImage::B2},      {TrayImage::A3, TrayImage::B3}, {TrayImage::A1, TrayImage::B1}};
  const uint8_t n = t.options.TrayIcoon;
  if (n < sizeof kPairs / sizeof kPairs[0]) t.tray = kPairs[n];
}

void ZetIcoon(Tovrek& t, TrayImage Icoon, TrayMessage Waarde) { t.os.shell.TrayNotify(Waarde, Icoon, TrayTip(t)); }

void ZetIcoon(Tovrek& t, TrayPicture picture) {
  if (t.options.BalkIcoon == 1) return;
  ZetIcoon(t, picture == TrayPicture::Active ? t.tray.active : t.tray.inactive, TrayMessage::Modify);
}

void OnTaskbarCreated(Tovrek& t) {
  if (t.core.Ending || t.options.BalkIcoon == 1) return;
  const TrayImage picture = t.launch.BarInactive == 1 ? t.tray.inactive : t.tray.active;
  // A task bar that still knew the icon refuses to add it twice.
  if (!t.os.shell.TrayNotify(TrayMessage::Add, picture, TrayTip(t)))
    t.os.shell.TrayNotify(TrayMessage::Modify, picture, TrayTip(t));
}

void UpdateTrayIcon(Tovrek& t) {
  SetTrayPictures(t);
  CoreState& c = t.core;
  TrayMessage message = TrayMessage::Add;
  if (t.options.BalkIcoon == 1)
    message = TrayMessage::Delete;
  else if (c.TrayRefresh && c.BalkIcoonBefore != 1)
    message = TrayMessage::Modify;
  ZetIcoon(t, t.tray.active, message);
  // The mark serves one update only; without a new one the next call adds the icon.
  c.TrayRefresh = false;
}

TrayClick TrayClickOf(const Tovrek& t, int mouseMessage) {
  const bool swapped = t.options.Muisklik2 == 1;
  if (mouseMessage == kTrayLeftButtonUp) return swapped ? TrayClick::Secondary : TrayClick::Primary;
  if (mouseMessage == kTrayRightButtonUp) return swapped ? TrayClick::Primary : TrayClick::Secondary;
  return TrayClick::None;
}

void OnTrayIconMessage(Tovrek& t, int mouseMessage) {
  if (t.core.Ending || !CompletesAClick(t, mouseMessage)) return;
  const TrayClick click = TrayClickOf(t, mouseMessage);
  // What a click asks for (the command menu) is done by the poll tick.
  if (click != TrayClick::None) WakePoll(t, WakeTick::AtBeat);
  if (Busy(t)) {
    // A modal dialog is up (the poll timer is off): it comes to the front.
    if (click == TrayClick::Secondary && !t.os.timers.IsOn(TimerId::Poll))
      BringToFront(t, t.bar.LastFrontWindow, 0);
    return;
  }
  if (click == TrayClick::None || EndWindowsByModifier(t)) return;
  if (click == TrayClick::Primary) {
    SwitchBarOnOrOff(t);
  } else if (t.launch.BarInactive != 1 && !t.bar.Locked) {
    t.poll.CommandMenuRequest = true;
  }
}

}  // namespace tovrek
