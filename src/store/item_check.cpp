#include "store/item_check.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void CheckAllItems(Tovrek& t) { (void)t; }

}  // namespace tovrek
