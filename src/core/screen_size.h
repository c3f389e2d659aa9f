// The screen as the poll tick, the bar's layout, the highlight, the menus
// and the forms read it: the monitor the bars are on (see
// core/bars_monitor.h), the whole screen on a desk of one. Asking the system
// costs a request to the window server each time, twenty times a second in
// the tick; the monitors only change with the display, so they are asked
// once and kept until then.
#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/input.h"

namespace tovrek {

class Tovrek;

// The kept size of the bars' monitor, asked of the system on the first read.
Point ScreenSize(Tovrek& t);
// Its top left corner in screen pixels; (0, 0) for the primary monitor.
Point ScreenOrigin(Tovrek& t);
// Its area in screen pixels, right and bottom excluded.
PixelRect ScreenArea(Tovrek& t);
// Its edges that border another monitor (monitor_edge bits).
uint8_t ScreenInnerEdges(Tovrek& t);

// The display has changed (WM_DISPLAYCHANGE, or a display mode the program
// set itself): the monitors are asked again, and a bar on show is drawn
// again at once when its monitor's DPI is another now.
void ScreenSizeChanged(Tovrek& t);

// The settings were read again, and the Monitor setting may name another
// monitor: the monitors are asked again, and the bars draw at its DPI from
// their next show on. A bar on show is left as it is: the items it shows
// may not be read yet.
void BarsMonitorChosen(Tovrek& t);

}  // namespace tovrek
