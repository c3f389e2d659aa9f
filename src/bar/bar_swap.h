// Dragging a whole bar by its rim onto another bar, which swaps the two
// bars' items and names.
#pragma once

namespace tovrek {

class Tovrek;

// True when the point (twips on the bar window) lies in the bar's rim, where
// a bar drag starts.
bool InBarRim(Tovrek& t, int x, int y);
// A move with the left button held at (x, y): in the rim a bar drag starts
// (or goes on); anywhere else nothing happens.
void DragBarFromRim(Tovrek& t, int x, int y);

// Exchanges the items of bars a and b slot by slot, through a temporary
// area after the regular slots (the table grows for it and shrinks back),
// and their names. Bars on opposite edges are reversed on the way, so that
// the items keep the order they show on the screen.
void SwapBars(Tovrek& t, int a, int b);
// The bar drag has reached another bar: SourceBar and CurrentBar are
// swapped, the names saved, the items written and the bar shown again.
void CompleteBarDrag(Tovrek& t);
// The left button came up over the bar window at (x, y) during a bar drag:
// over another bar the drag is completed, anywhere else it is given up.
void ReleaseBarDrag(Tovrek& t, int x, int y);

// The default pointer back, if a drag pointer is shown.
void RestoreScreenPointer(Tovrek& t);

}  // namespace tovrek
