/*
 * Keeps bar slots and scratch slots in one vector, with the button positions sized alongside. Slot
 * numbers derive from max_, so Init sets that before sizing anything. Item changes call Touch,
 * which renews Version.
 */
#include "store/item_table.h"

namespace tovrek {

void ItemTable::Init(int max) {
  if (max < 1) max = 1;
  Touch();
  max_ = max;
  Item clip = items_.empty() ? ZeroedItem() : items_[0];
  // With max 10 the bars take slots 1 to 80 and the last scratch slot is 88, so 89 elements.
  int last = SlotCount() + 8;
  items_.assign(static_cast<size_t>(last) + 1, ZeroedItem());
  items_[0] = clip;
  for (int s = 1; s <= SlotCount(); ++s) items_[static_cast<size_t>(s)] = ClearedItem();
  ButtonStart.assign(items_.size(), 0);
  ButtonEnd.assign(items_.size(), 0);
}

// Cleared at each use, so that a write to it is never read back.
Item& ItemTable::Outside() {
  outside_ = ClearedItem();
  return outside_;
}

const Item& ItemTable::ClearedOutside() {
  static const Item kOutside = ClearedItem();
  return kOutside;
}

void ItemTable::ClearItem(int slot) {
  Touch();
  if (IsValidSlot(slot)) items_[static_cast<size_t>(slot)] = ClearedItem();
}

void ItemTable::CopyItem(int from, int to) {
  Touch();
  if (IsValidSlot(from) && IsValidSlot(to)) items_[static_cast<size_t>(to)] = items_[static_cast<size_t>(from)];
}

int ItemTable::BarOfSlot(int slot) const {
  if (slot < 1 || slot > SlotCount()) return 0;
  return (slot - 1) / max_ + 1;
}

// `slotCount` includes slot 0, so the last valid slot becomes slotCount - 1; max_ and the bar
// bounds stay.
void ItemTable::Resize(int slotCount) {
  if (slotCount < 1) return;
  Touch();
  items_.resize(static_cast<size_t>(slotCount), ZeroedItem());
  ButtonStart.resize(items_.size(), 0);
  ButtonEnd.resize(items_.size(), 0);
}

int ItemTable::BuildSlotMap(int bar) {
  if (bar < 1 || bar > kBarCount) return 0;
  int s0 = FirstSlot(bar);
  int k = 0;
  for (int s = s0; s <= LastSlotOfBar(bar); ++s) {
    // With max_ 10 and programs in slots 12 and 15, bar 2 gets SlotMap 12 in slot 11 and 15 in
    // slot 12; entries past k keep old values.
    if (!(*this)[s].Programma.empty()) {
      (*this)[s0 + k].SlotMap = static_cast<int16_t>(s);
      ++k;
    }
  }
  return k;
}

// Reading through the non-const operator[] renews Version although no item changes.
void ItemTable::RecountBars() {
  BarItemCount.fill(0);
  BarSpacerCount.fill(0);
  for (int b = 1; b <= kBarCount; ++b) {
    for (int s = FirstSlot(b); s <= LastSlotOfBar(b); ++s) {
      if (!(*this)[s].Programma.empty()) ++BarItemCount[static_cast<size_t>(b)];
      if ((*this)[s].Spatie != 0) ++BarSpacerCount[static_cast<size_t>(b)];
    }
  }
}

}  // namespace tovrek
