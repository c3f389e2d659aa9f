#include "store/items_file.h"

#include "core/tovrek.h"
#include "store/item_line.h"

namespace tovrek {

// The reader and SaveItems follow; this first form only parses single lines.
void LeesTovrekini(Tovrek& t, int Zetom, const std::string& Regel) {
  if (Zetom == 0) return;
  const int slot = Zetom < 0 ? ItemTable::ClipSlot : Zetom;
  if (!t.items.IsValidSlot(slot)) return;
  ParseItemLine(Regel, t.items[slot]);
}

void WriteItemLine(const Tovrek& t, int slot, std::string& out) {
  out += ItemLine(t.items[slot]);
  out += "\r\n";
}

std::string ItemsFileContent(const Tovrek& t) {
  std::string out;
  for (int s = 1; s <= t.items.SlotCount(); ++s) WriteItemLine(t, s, out);
  return out;
}

void SaveItems(Tovrek& t, int mode) {
  (void)t;
  (void)mode;
}

}  // namespace tovrek
