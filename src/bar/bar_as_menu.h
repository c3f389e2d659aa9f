// The bar shown as a popup menu of its items, when it is called up with
// the right mouse button held.
#pragma once

namespace tovrek {

class Tovrek;

// Builds the popup of the current bar's items, shows it at the pointer and
// acts on the choice; a menu closed by a right-click puts the pointer back
// where the bar was called up and keeps the bar.
void ShowBarAsMenu(Tovrek& t);

}  // namespace tovrek
