/*
 * Takes what the platform reports (timer ticks, bar mouse and keys, drags, pointer movement) and
 * hands each event to a free function together with this object. The handlers keep their state in
 * the object's public records, not here. The constructor connects three sinks; the destructor
 * clears four, the pointer watch included.
 */
#include "core/tovrek.h"

#include "bar/bar_events.h"
#include "bar/bar_show.h"
#include "bar/ole_drop.h"
#include "bar/system_hot_keys.h"
#include "core/poll_loop.h"
#include "core/poll_rest.h"
#include "core/startup_trace.h"
#include "media/media_status.h"
#include "media/sequence.h"
#include "desktop/display_undo.h"

namespace tovrek {

// Members are initialised in the order the header declares them, and language is given text, so
// text must stay declared before it.
Tovrek::Tovrek(Platform& platform) : os(platform), text(platform.files, platform.codePage), language(text) {
  os.timers.SetSink(this);
  os.barWindows.SetSink(this);
  os.dropTargets.SetSink(this);
}

Tovrek::~Tovrek() {
  // Cleared in the destructor's body, while the records are still alive, so that no later event
  // reaches a destroyed object.
  os.pointerWatch.SetSink(nullptr);
  os.dropTargets.SetSink(nullptr);
  os.barWindows.SetSink(nullptr);
  os.timers.SetSink(nullptr);
}

void Tovrek::OnTimer(TimerId id) {
  switch (id) {
    case TimerId::Poll:
      // Comes before the tick's own work, so the trace does not count the first poll as part of
      // the start-up.
      TraceFirstTick(*this);
      TimerTick(*this);
      // The hot keys ride on the same beat, after the poll: the beat's last
      // tick decides whether both rest.
      if (!os.timers.IsOn(TimerId::HotKeys)) RestIfIdle(*this);
      return;
    case TimerId::HotKeys:
      TimerHotkey(*this);
      return RestIfIdle(*this);
    case TimerId::WindowPicker: return TimerOnTop(*this);
    case TimerId::Playlist: return TimerSpeelLijst(*this);
    case TimerId::NowPlaying: return TimerWatSpeelt(*this);
    case TimerId::DisplayRecovery: return TimerBeeldHerstel(*this);
  }
}

void Tovrek::OnBarMouse(BarWindow window, const MouseEvent& event) { DispatchBarMouse(*this, window, event); }

void Tovrek::OnBarKey(BarWindow window, KeyAction action, int keyCode, int shift) {
  DispatchBarKey(*this, window, action, keyCode, shift);
}

DropEffect Tovrek::OnDragOver(DropZone zone, Point screen, int shift) {
  return OleDragOver(*this, zone, screen, shift);
}

void Tovrek::OnDragLeave(DropZone zone) { OleDragLeave(*this, zone); }

void Tovrek::OnDrop(DropZone zone, const DropData& data, Point screen, int shift) {
  OleDragDrop(*this, zone, data, screen, shift);
}

// The pointer crossed a zone's edge or a modifier key moved.
void Tovrek::OnPointerWatch(Point seen) { OnWatchMessage(*this, seen); }

}  // namespace tovrek
