// Mouse and keyboard on the bar: the handlers of the bar window and its
// highlight box, stepping the highlight along the bar, moving to another
// bar, and the menu switch that follows an action.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

// The bar window's events (x and y in twips on the bar).
void BarMouseMove(Tovrek& t, const MouseEvent& e);
void BarMouseUp(Tovrek& t, const MouseEvent& e);
void BarKeyDown(Tovrek& t, int keyCode, int shift);

// The highlight box's events (x and y in twips on the box).
void BoxMouseDown(Tovrek& t, const MouseEvent& e);
void BoxMouseUp(Tovrek& t, const MouseEvent& e);
void BoxKeyDown(Tovrek& t, int keyCode, int shift);

// Moves the highlight from CurrentItem by `delta` (+1 or -1) to the next
// button with a caption that is not a spacer, wrapping round the current
// bar once: off its end to slot wrapSlot of the bar (position
// wrapPosition), then on. When the bar has no such button the highlight
// does not move.
void StepHighlight(Tovrek& t, int delta, int wrapSlot, int wrapPosition);

// Puts the pointer on the trigger point of CurrentBar, so that the poll
// loop shows that bar; nothing for a number that is no bar.
void JumpToBar(Tovrek& t);

// The highlight box drawn as a pressed button.
void DrawPressedFrame(Tovrek& t);

// After an action on CurrentItem: MenuSwitchRequest 1 switches to the menu
// named by the item's Parameters, 2 to the base menu.
void ApplyMenuSwitchRule(Tovrek& t);

}  // namespace tovrek
