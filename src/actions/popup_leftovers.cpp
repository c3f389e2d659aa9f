#include "actions/popup_leftovers.h"

namespace tovrek {

// The popup menus are not built yet, so none leaves anything behind.
void ClearClosedPopupState(Tovrek& t) { (void)t; }

}  // namespace tovrek
