/*
 * Copies the current item to SaveSlot, then hands that slot to SaveItems.
 */
#include "store/saved_items.h"

#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

void SaveCurrentItem(Tovrek& t) {
  const int save = t.items.SaveSlot();
  t.items.CopyItem(t.CurrentItem, save);
  SaveItems(t, save);
}

}  // namespace tovrek
