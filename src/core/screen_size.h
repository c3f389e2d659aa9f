// The screen size in pixels as the poll tick, the bar's layout and the
// highlight read it. Asking the system costs a request to the window server
// each time, twenty times a second in the tick; the size only changes with
// the display mode, so it is asked once and kept until then.
#pragma once

#include "platform/input.h"

namespace tovrek {

class Tovrek;

// The kept size, asked of the system on the first read.
Point ScreenSize(Tovrek& t);

// The display has changed (WM_DISPLAYCHANGE, or a display mode the program
// set itself): the size is asked again.
void ScreenSizeChanged(Tovrek& t);

}  // namespace tovrek
