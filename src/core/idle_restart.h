// The self-restart after a spell of idleness, which gives the program a
// fresh start: the new copy takes over the user, group, lock state and the
// item clipboard.
#pragma once

namespace tovrek {

class Tovrek;

// Step of the idle tick: when Reload is 0 and more than HerstartInterval
// seconds have passed since RestartStamp, restarts the program, or, while
// music or a display-mode undo is running, starts the count again. True
// when the tick is to end here.
bool RestartWhenIdle(Tovrek& t);

// Activity postpones a pending idle restart: its count starts again now.
void PostponeIdleRestart(Tovrek& t);

// Writes the clipboard item to the hand-off file, removes the tray icon and
// starts the program's own file with "<rerun>" + user "/" group (+ "/LOCK");
// then ends this copy. When the new copy cannot be started this copy keeps
// running: the hand-off file goes, the tray icon comes back and the idle
// count starts again.
void RestartProgram(Tovrek& t);

}  // namespace tovrek
