// Windows path helpers for the logic: paths use "\" and drive letters.
#pragma once

#include <string>
#include <string_view>

namespace tovrek {

// "C:\a\b.txt" -> "C:\a"; a path without "\" gives "".
std::string ParentFolder(std::string_view path);
// "C:\a\b.txt" -> "b.txt".
std::string FileNamePart(std::string_view path);
// Joins a folder and a name with exactly one "\".
std::string JoinPath(std::string_view folder, std::string_view name);

// A name Windows keeps for a device (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9, CONIN$, CONOUT$), in any case and with or without an extension: opening it
// opens the device, not a file.
bool IsReservedDeviceName(std::string_view name);
// Whether any part of a path between "\" or "/" is such a device name.
bool PathHasReservedName(std::string_view path);

// Characters Windows refuses in a file or folder name. A name holding one,
// made only of dots, or naming a device, cannot safely become part of a
// path.
bool IsUsableName(std::string_view name);
// A user or group name: a usable name without a full stop either, so that
// it can never reach a folder other than its own or look like a file type.
bool IsUsableMenuName(std::string_view name);

// A "*" and "?" pattern match, blind to ASCII case, as the file system does.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace tovrek
