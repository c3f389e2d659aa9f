// The program's handlers of the popup component's events.
#pragma once

#include <memory>

#include "widgets/popup_menu.h"

namespace tovrek {

class Tovrek;

std::unique_ptr<PopupMenuEvents> MakePopupEvents(Tovrek& t);

// Whether a right-click on `entry` closes the menu for the shell's context
// menu, by the kind of popup shown.
bool RightClickAllowed(Tovrek& t, int entry);

}  // namespace tovrek
