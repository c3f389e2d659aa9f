// Start-up of the bar window, and the orderly exit every way out goes through.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// The hand-off file that carries the item clipboard across a self-restart.
inline constexpr const char* kHandOffFile = "__Data.tvk";
// The command-line prefix of a copy started by the program itself.
inline constexpr const char* kRerunPrefix = "<rerun>";

// The load event of the bar window: the whole start-up. Afterwards
// `t.core.Ending` tells whether the program is to end at once.
void FormLoad(Tovrek& t);

enum class UnloadReason { FormControlMenu, Code, WindowsSession, TaskManager, Owner };

// The bar window is asked to close.
void QueryUnload(Tovrek& t, UnloadReason reason);

void ExitProgram(Tovrek& t);

}  // namespace tovrek
