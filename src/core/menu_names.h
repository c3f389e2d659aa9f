// Whether a user and a group can become the menu on show: usable names
// whose folders and files fit in the paths Windows allows.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Longest path of a file, and of a folder that is created, that Windows
// takes (MAX_PATH with its closing NUL, and 12 less for a folder).
inline constexpr size_t kMaxFilePath = 259;
inline constexpr size_t kMaxFolderPath = 247;

// Both names usable (IsUsableMenuName), and the user's folder, its start-up
// folder, the options file and the group's files within the limits.
bool IsUsableMenu(Tovrek& t, const std::string& user, const std::string& group);

// Why a user and group are refused: text 822 for the characters, text 171
// for a device name or paths too long.
std::string RefusedMenuMessage(Tovrek& t, const std::string& user, const std::string& group);

}  // namespace tovrek
