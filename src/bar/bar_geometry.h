// Laying out a bar: the eight places along the screen edges, the size and
// place of the bar window, the slot map and the buttons' intervals.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

// Bars 1, 2, 5 and 6 lie along the top and bottom edges.
bool IsHorizontalBar(int bar);
// Bars 5 to 8 lay their first slot at the high-coordinate end of the window.
bool RunsBackward(int bar);

// Twips to the nearest pixel, with the screen's twips per pixel.
int ToPixels(const Tovrek& t, double twips);

// The metrics derived from the settings: button pitch, eight-pixel margin,
// spacer shrink and gap. Called after the options are read; the layout
// calls it too, so that settings changed for a preview take effect.
void ComputeBarMetrics(Tovrek& t);

// n <- the bar's item count; a bar with items is no longer empty.
void ControleerAantalItems(Tovrek& t, int bar);
// Makes `bar` the current bar and computes its length, emptiness, first
// slot, slot map and window rectangle.
void WaardenForceFocus(Tovrek& t, int bar);
// The compaction map of the current bar; nothing while SlotMode is on.
void BuildSlotMap(Tovrek& t);

// The bar holding CurrentItem with every slot in place, for the dialogs
// that edit items: a full redraw when the bar changed, else a new highlight.
void ShowItemInBar(Tovrek& t);
// Redraws the current bar at once with every slot in place.
void PreviewBar(Tovrek& t);

// BarRect in screen pixels, with a negative Left, Top, Width or Height made
// 0; BarRect counts from the bars' monitor's top left corner.
PixelBox BarWindowBox(const Tovrek& t);

}  // namespace tovrek
