// The command menu's own cascades that are brought up to date as they
// open: the display modes, the media files and the audio CD.
#pragma once

namespace tovrek {

class Tovrek;

// Fills a cascade of the command menu's own entries that is about to open.
// True when `parent` is one of the menu's own entries up to the bars entry
// (nothing else is then done for it); the bar cascades and what they list
// are left to the caller.
bool InitCommandMenuCascade(Tovrek& t, int parent);

}  // namespace tovrek
