// The one file browser that every dialog uses to pick a file or a folder.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Shows the file browser in `mode` (the browser's mode code, "6" music,
// "10" language module, "-1" a program, and so on), starting at `start`.
// True when the user chose something; `chosen` is then its full path.
bool BrowseForFile(Tovrek& t, const std::string& mode, const std::string& start, std::string& chosen);

// Lets the user choose the music selection in the browser's music mode.
// True when a choice was made (MuziekSelectie holds it), false when the
// browser was cancelled.
bool ShowMusicBrowser(Tovrek& t);

}  // namespace tovrek
