// Writing shell shortcut files.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Writes `linkFile` as a shortcut to `target`. The working folder, the
// arguments and the icon are set only when given; `showCommand` is the show
// command of the started window. True on success.
bool CreateShortcut(Tovrek& t, const std::string& linkFile, const std::string& target,
                    const std::string& workingFolder, const std::string& arguments, const std::string& iconFile,
                    int iconIndex, int showCommand);

}  // namespace tovrek
