#include "actions/item_menu_cascades_seam.h"

namespace tovrek {

// No item context menu yet: nothing to fill.
void InitItemMenuCascade(Tovrek& t, int parent) { (void)t, (void)parent; }

}  // namespace tovrek
