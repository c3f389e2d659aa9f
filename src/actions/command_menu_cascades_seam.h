// Stand-in for the command menu's own cascades until the command menu is
// built: the display, CD and music cascades it fills when they open.
#pragma once

namespace tovrek {

class Tovrek;

// Fills a cascade of the command menu's own entries that is about to open.
// True when `parent` is one of them (nothing else is then done for it).
bool InitCommandMenuCascade(Tovrek& t, int parent);

}  // namespace tovrek
