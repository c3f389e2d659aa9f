// What the bar asks of the popup menus' state.
#pragma once

namespace tovrek {

class Tovrek;

// True while a popup menu is open (a popup kind is set).
bool PopupMenuOpen(const Tovrek& t);
// Forgets that the last popup menu was closed by a right-click on an entry.
void ClearRightClickEntry(Tovrek& t);

}  // namespace tovrek
