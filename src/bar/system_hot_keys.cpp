#include "bar/system_hot_keys.h"

#include "actions/dial_up.h"
#include "actions/leave_windows.h"
#include "actions/popup_state.h"
#include "bar/hot_keys.h"
#include "core/mixer.h"
#include "core/pump_pause.h"
#include "core/tick_guard.h"
#include "core/tovrek.h"
#include "media/media_command.h"
#include "media/reset_sequence.h"
#include "store/desktop_icons.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr double kKeyPause = 0.2;  // seconds after a key that would repeat too fast
constexpr int kF10 = vk::F1 + 9, kF11 = vk::F1 + 10, kF12 = vk::F1 + 11;
constexpr int16_t kVolumeStep = 2;  // percent
constexpr int16_t kToggleMute = 0;

struct MediaKey {
  int key;
  MediaCode code;
};
// In the order they are tested: the first held one wins.
constexpr MediaKey kMediaKeys[] = {
    {vk::Left, MediaCode::Previous}, {vk::Right, MediaCode::Next}, {'P', MediaCode::PlayInOrder},
    {'S', MediaCode::Stop},          {vk::Up, MediaCode::Pause},   {vk::Down, MediaCode::Resume},
};

// True when a media key was held.
bool MediaKeys(Tovrek& t) {
  for (const MediaKey& m : kMediaKeys) {
    if (!KeyHeld(t.os.input, m.key)) continue;
    MediaCommand(t, m.code, MediaSource::HotKey);
    PumpPause(t, kKeyPause);
    return true;
  }
  if (KeyHeld(t.os.input, kF10)) {
    ChangeVolume(t, kToggleMute);
    PumpPause(t, kKeyPause);
    return true;
  }
  if (KeyHeld(t.os.input, kF11)) {
    ChangeVolume(t, -kVolumeStep);
    return true;
  }
  if (KeyHeld(t.os.input, kF12)) {
    ChangeVolume(t, kVolumeStep);
    return true;
  }
  return false;
}

// The window under the pointer goes on top of all others, or back among them.
void PlaceWindowUnderPointer(Tovrek& t, ZOrder order) {
  const WindowRef under = t.os.barWindows.WindowFromPoint(t.os.input.CursorPos());
  if (under != 0) t.os.windows.SetZOrder(under, order);
}

void ToggleDesktopIcons(Tovrek& t) {
  t.options.Focus2 = t.options.Focus2 != 0 ? 0 : 1;
  ApplyDesktopIcons(t);
  SaveOptions(t);
  PumpPause(t, kKeyPause);
}

// Lock mode refuses drops, with or without a sound mixer. When the lock
// ends the drops come back, but not while a dialog has them off: its own
// setting stands until it closes (dialogs switch the poll timer off).
void KeepDropsWithLock(Tovrek& t) {
  BarState& b = t.bar;
  if (b.Locked) {
    b.OLEDropMode = 0;
    b.DropsOffForLock = true;
    return;
  }
  if (!b.DropsOffForLock || DialogOpen(t) || !t.os.timers.IsOn(TimerId::Poll)) return;
  b.OLEDropMode = 1;
  b.DropsOffForLock = false;
}

}  // namespace

bool DialogOpen(const Tovrek& t) {
  for (const Form* form : t.openDialogs)
    if (form != nullptr) return true;
  return false;
}

void SystemHotKeys(Tovrek& t) {
  if (t.options.Muisklik3 != 0) return;
  if (!KeyHeld(t.os.input, vk::Control) || !KeyHeld(t.os.input, vk::Menu) || !KeyHeld(t.os.input, vk::Shift)) return;
  if (HasMixer(t) && MediaKeys(t)) return;
  if (KeyHeld(t.os.input, '9')) return PlaceWindowUnderPointer(t, ZOrder::Topmost);
  if (KeyHeld(t.os.input, '0')) return PlaceWindowUnderPointer(t, ZOrder::NotTopmost);
  if (KeyHeld(t.os.input, 'D')) return ToggleDesktopIcons(t);
  // The keys after End are tested even when Windows is being shut down.
  if (KeyHeld(t.os.input, vk::End) && t.options.GeenWindowsEindeSneltoets == 0) LeaveWindows(t, EndMode::ShutDown);
  if (KeyHeld(t.os.input, 'I')) {
    if (HasDialUpEntry(t)) DialInternet(t);
  } else if (KeyHeld(t.os.input, 'C')) {
    HangUpAll(t);
  }
}

void TimerHotkey(Tovrek& t) {
  if (t.bar.HotKeyTickRunning || t.core.Ending) return;  // its pauses dispatch this timer too
  TickGuard guard(t.bar.HotKeyTickRunning);
  SystemHotKeys(t);
  // The poll tick tests the keys only with the pointer away from the
  // edges; locked, the way out must work everywhere.
  if (t.bar.Locked) MatchLockKeys(t);
  KeepDropsWithLock(t);
  // Nothing has played while the mixer was never asked (PlayMedia asks).
  if (t.core.MixerPresent && !t.os.timers.IsOn(TimerId::Playlist)) ResetSequence(t);
  ClearRightClickEntry(t);
}

}  // namespace tovrek
