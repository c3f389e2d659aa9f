/*
 * Hands a request for an item check straight to CheckAllItems.
 */
#include "store/check_items_on_request_seam.h"

#include "store/item_check.h"

namespace tovrek {

void CheckItemsOnRequest(Tovrek& t) { CheckAllItems(t); }

}  // namespace tovrek
