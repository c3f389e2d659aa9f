// A pause that keeps the window messages going: timers, mouse and paint
// messages are handled while it waits.
#pragma once

namespace tovrek {

class Tovrek;

// Waits `seconds` while dispatching window messages. Ends early when the
// program is asked to end, and, while PauseAfterDialog is 2, at the first
// message after the bar's mouse-move handlers cleared KeepWaiting.
void PumpPause(Tovrek& t, double seconds);

// What the bar's mouse-move handlers call: a pause made to keep the bar
// after a dialog ends at the next message.
void ReleasePause(Tovrek& t);

}  // namespace tovrek
