// Waiting, with the window messages going on, until the program a launch
// started has ended.
#pragma once

namespace tovrek {

class Tovrek;

// Notes the children that run before a launch that will be waited for.
void NoteChildrenBeforeLaunch(Tovrek& t);

// Blocks, handling window messages, until the child process found last in
// the process list (and not noted before the launch) has ended or
// BarInactive is no longer 1 (the tray icon switched the bar back on). With
// no child, or one whose exit code cannot be read, it returns after one
// pause.
void WaitForLaunchedProgram(Tovrek& t);

}  // namespace tovrek
