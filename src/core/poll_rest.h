// The poll timer rests while it has nothing to do: the pointer is away from
// the edges, no bar, menu or count is under way and no key a hot key uses
// is held. The pointer and key watch tells the program when the pointer
// enters or leaves a zone or a modifier key moves, and the tick runs at
// once, resting or not. Without a watch (its hooks refused or dropped) the
// timer never rests, and the program polls as it always has.
#pragma once

#include "core/poll_state.h"
#include "platform/pointer_watch.h"

namespace tovrek {

class Tovrek;

// What keeps the poll tick running now; None when it may rest.
enum class PollWork {
  None,
  PointerInZone,  // the pointer is in a bar's zone
  OnShow,         // a bar, its highlight box, tool-tip strip, splash or line is on screen
  Dragging,       // a drag is under way
  Request,        // something waits for the next tick: a menu, a redraw, a pause, a slot
  Counting,       // the sensitivity delay or a click condition is being counted
  ModifierHeld,   // Shift, Ctrl, Alt or a Windows key is held
  BareHotKey,     // a hot key needs no modifier: every key must be looked at
  FeatureTimer,   // music, the display undo or the window picker runs
  RestartClock,   // the idle restart is being timed
};

PollWork PollWorkNow(Tovrek& t);

// The zones as the watch compares the pointer with them; a point is in a
// rectangle exactly when ZoneHolds says it is in that bar's zone.
WatchZones WatchZonesOf(const BarZones& zones);

// The poll tick's zones, handed to the watch when they have changed.
void KeepWatchZones(Tovrek& t);

// At the end of a beat: the poll and hot-key timers rest when there is
// nothing to do and the watch is there to wake them.
void RestIfIdle(Tovrek& t);

// The watch's message: a resting poll wakes and ticks at once; a running
// one ticks at once too, so that a bar comes and goes without waiting for
// the beat. `seen` is where the hook saw the pointer go.
void OnWatchMessage(Tovrek& t, Point seen);

enum class WakeTick { Now, AtBeat };
// Ends a rest (nothing happens when the timers are not resting). Now runs
// the poll and hot-key ticks at once, as the watch's message does; AtBeat
// leaves them to the next beat.
void WakePoll(Tovrek& t, WakeTick when);

// At start-up, once the timers run: the watch's hooks are installed.
void StartPointerWatch(Tovrek& t);

}  // namespace tovrek
