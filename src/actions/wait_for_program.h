// Waiting, with the window messages going on, until the program a launch
// started has ended.
#pragma once

namespace tovrek {

class Tovrek;

// How the wait ends on Windows NT 4 with AutoActiveer 1, where the child
// cannot be told from the list: only by the tray icon (a launch), or by the
// process itself all the same (ending Windows, where the icon is gone).
enum class WaitEnd { AsLaunch, WhenProcessEnds };

// Blocks, handling window messages, until the child process found last in
// the process list has ended or BarInactive is no longer 1 (the tray icon
// switched the bar back on). With no child, or one whose exit code cannot
// be read, it returns after one pause.
void WaitForLaunchedProgram(Tovrek& t, WaitEnd end = WaitEnd::AsLaunch);

}  // namespace tovrek
