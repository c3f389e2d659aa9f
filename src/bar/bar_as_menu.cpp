#include "bar/bar_as_menu.h"

#include "bar/bar_show.h"

namespace tovrek {

// The popup menus are not built yet: the bar called up with the right
// button comes up as a bar.
void ShowBarAsMenu(Tovrek& t) { ShowAsBar(t); }

}  // namespace tovrek
