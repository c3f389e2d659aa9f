#include "actions/item_menu.h"

namespace tovrek {

// The item context menu is not built yet: nothing is shown.
void ShowItemMenu(Tovrek& t) { (void)t; }

}  // namespace tovrek
