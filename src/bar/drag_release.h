// A drag over the bar that was released anywhere but on the bar.
#pragma once

namespace tovrek {

class Tovrek;

// Ends the drag: cancels it on the highlight box, clears Dragging, the
// bar-empty and drag-over flags, closes the splash and puts the screen
// pointer back to the default. Nothing is changed in the items.
void EndDragOnRelease(Tovrek& t);

}  // namespace tovrek
