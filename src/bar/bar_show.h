// Showing and hiding the bar, and bringing windows to the front.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

// Places, paints and shows the current bar laid out by WaardenForceFocus.
void Zichtbaar(Tovrek& t);
// Hides the bar and everything that belongs to it.
void MaakFrmTovrekSchoon(Tovrek& t);
// Mode 0: topmost; mode 1: the bar first when asked to; then the foreground.
void BringToFront(Tovrek& t, WindowRef window, int mode);
void ForceForeground(Tovrek& t, WindowRef window);

}  // namespace tovrek
