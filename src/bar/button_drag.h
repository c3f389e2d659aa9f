// Dragging a bar button along the bar or onto another bar: the program's
// own drag, holding the mouse from the start to the release.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

// A move on the highlight box with the left button held, (x, y) in twips
// on the box: once the pointer comes within 2 twips of the box's border,
// the drag starts.
void DragButtonFromBox(Tovrek& t, const MouseEvent& e);
// A move with the left button held during a button drag, (x, y) in twips
// on the bar window: the insertion line follows.
void DragButtonOver(Tovrek& t, int x, int y);
// The release of a button drag, seen by the mouse-up or by the poll tick,
// whichever comes first: over the bar the button is dropped at the line,
// anywhere else the drag is given up.
void FinishButtonDrag(Tovrek& t);

// The drag is given up: the line, the splash and the drag pointer go, and
// nothing in the items changes.
void CancelDrag(Tovrek& t);

// Whether the pointer is over the shown bar window now; `x` and `y` get
// its place there in twips.
bool PointerOverBar(Tovrek& t, int& x, int& y);

// After a drop onto the bar: the items file written, the bar shown again,
// text 136 if the bar was full, the hold time, and the poll timer on.
void AfterBarDrop(Tovrek& t);

}  // namespace tovrek
