// The red insertion line that shows where a drop onto the bar will land.
#pragma once

namespace tovrek {

class Tovrek;

// (x, y) in twips on the bar window: locates the button under the pointer
// (CurrentItem), sets InsertSide and shows LijnBalk there. Nothing while
// the bar window refuses drops.
void ShowDropMarker(Tovrek& t, int x, int y);

}  // namespace tovrek
