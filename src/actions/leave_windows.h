// Ending Windows: log off, shut down or restart.
#pragma once

namespace tovrek {

class Tovrek;

// The end modes, with ExitWindowsEx's values.
enum class EndMode { LogOff = 0, ShutDown = 1, Restart = 2 };

// Ends the program and asks Windows to log off, shut down or restart,
// after running the program ProgHerstart names for the mode and waiting
// until it has ended. The program ends whether or not Windows complies;
// the caller returns at once (Ending is set).
void LeaveWindows(Tovrek& t, EndMode mode);

}  // namespace tovrek
