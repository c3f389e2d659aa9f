// The user's Windows start-up folder, where the shortcut that starts the
// program with Windows lives.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// With a trailing "\". Asked of the system when first needed (the options
// dialog and its save), not at start: the shell's folder look-up brings in
// libraries that nothing else at start needs.
const std::string& WindowsStartupFolder(Tovrek& t);

}  // namespace tovrek
