// The order in which a forms host stacks a form's controls, and where the
// keyboard groups of option buttons begin. Portable, so that the rules are
// tested without windows.
#pragma once

#include <vector>

#include "widgets/form_model.h"

namespace tovrek {

// True for a control that others sit on: a frame, a tab strip, or any
// control named as a container.
bool HoldsControls(const Form& form, const Control& c);

// Top first: the controls that hold nothing, in the order they were added
// (which is the Tab order as well), then the containers, innermost first and,
// at one depth, the later added above the earlier, so that a frame or tab
// strip lies behind what sits on it.
std::vector<Control*> StackingOrder(Form& form);

// One flag per control of a stacking order: true where a new keyboard group
// begins. Option buttons that follow each other in one container share a
// group (the arrow keys move within it); every other control is a group of
// its own.
std::vector<bool> GroupStarts(const std::vector<Control*>& order);

}  // namespace tovrek
