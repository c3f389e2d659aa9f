/*
 * Puts the current item in the save slot first, because SaveToSavedItems is handed slot numbers.
 */
#include "store/saved_items.h"

#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

bool SaveCurrentItem(Tovrek& t) {
  const int save = t.items.SaveSlot();
  t.items.CopyItem(t.CurrentItem, save);
  if (SaveToSavedItems(t, {save})) return true;
  TellSavedItemsNotWritten(t);
  return false;
}

}  // namespace tovrek
