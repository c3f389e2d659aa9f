#include "core/tovrek.h"

#include "bar/bar_events.h"
#include "bar/bar_show.h"
#include "bar/system_hot_keys.h"
#include "core/poll_loop.h"
#include "core/startup_trace.h"

namespace tovrek {

Tovrek::Tovrek(Platform& platform) : os(platform), language(platform.files) {
  os.timers.SetSink(this);
  os.barWindows.SetSink(this);
}

Tovrek::~Tovrek() {
  os.barWindows.SetSink(nullptr);
  os.timers.SetSink(nullptr);
}

void Tovrek::OnTimer(TimerId id) {
  switch (id) {
    case TimerId::Poll:
      TraceFirstTick(*this);
      return TimerTick(*this);
    case TimerId::HotKeys: return TimerHotkey(*this);
    case TimerId::WindowPicker: return TimerOnTop(*this);
    case TimerId::Playlist: break;
    case TimerId::NowPlaying: break;
    case TimerId::DisplayRecovery: break;
  }
}

void Tovrek::OnBarMouse(BarWindow window, const MouseEvent& event) { DispatchBarMouse(*this, window, event); }

void Tovrek::OnBarKey(BarWindow window, KeyAction action, int keyCode, int shift) {
  DispatchBarKey(*this, window, action, keyCode, shift);
}

}  // namespace tovrek
