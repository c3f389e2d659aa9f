#include "bar/bar_as_menu.h"

namespace tovrek {

// The popup menus are not built yet: the bar called up with the right
// button shows nothing.
void ShowBarAsMenu(Tovrek& t) { (void)t; }

}  // namespace tovrek
