// Programs that fill the whole screen (games, slide shows, videos) are not
// interrupted by a bar sliding in at an edge.
#pragma once

#include "platform/drawing.h"

namespace tovrek {

class Tovrek;

// True while the foreground window belongs to another program and covers
// exactly the monitor `area` (in screen pixels), and is not the desktop or
// the shell's own window.
bool FullScreenProgramInFront(Tovrek& t, const PixelRect& area);

}  // namespace tovrek
