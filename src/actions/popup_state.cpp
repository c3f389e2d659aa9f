#include "actions/popup_state.h"

namespace tovrek {

// The popup menus are not built yet: none is ever open, and none leaves a
// right-clicked entry behind.
bool PopupMenuOpen(const Tovrek& t) {
  (void)t;
  return false;
}

void ClearRightClickEntry(Tovrek& t) { (void)t; }

}  // namespace tovrek
