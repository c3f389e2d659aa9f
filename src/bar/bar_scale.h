// The one place where the bars' sizes meet the DPI they are drawn at.
// Stored sizes (the icon size, the spacing) and the layout's own distances
// are pixels at 96 DPI, and twips written as the 96-DPI screen had them;
// everything drawn goes through these, never through a scattered "* 96".
#pragma once

#include <cstdint>

#include "platform/screen_dpi.h"

namespace tovrek {

class Tovrek;

// The DPI of the monitor the bars are on (core/screen_size.h).
int BarsMonitorDpi(Tovrek& t);

// Pixels at 96 DPI at the DPI the bars are drawn at now.
int BarPixels(const Tovrek& t, int pixels96);
// Twips of the 96-DPI screen (15 to a pixel) as twips of the bars' layout
// at the DPI they are drawn at: the same part of a button, whatever the
// twips per pixel of the screen.
int32_t BarTwips(const Tovrek& t, int32_t twips96);

// Asks the bars' monitor's DPI and, when it changed, makes the metrics and
// the labels' fonts at it; the icons follow at the next show. True when it
// changed.
bool TakeBarsDpi(Tovrek& t);

// Asks the bars' monitor's DPI again (a change of scaling, of the display,
// or of the bars' monitor). When it changed: the metrics, the strip's and
// the splash's fonts and the icons follow, and a bar on show is drawn
// again at once at the new size.
void BarsDpiChanged(Tovrek& t);

}  // namespace tovrek
