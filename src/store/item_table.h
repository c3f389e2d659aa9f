// The item table: eight bars of Max slots, then the scratch slots.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/item.h"

namespace tovrek {

inline constexpr int kBarCount = 8;
inline constexpr int kDefaultMax = 10;

class ItemTable {
 public:
  ItemTable() { Init(kDefaultMax); }

  // Sizes the table for `max` items per bar: slots 0..SlotCount + 8. Slot 0
  // keeps what it held, the bar slots are cleared, the scratch slots zeroed.
  void Init(int max);

  int Max() const { return max_; }
  int SlotCount() const { return max_ * kBarCount; }
  int LastSlot() const { return static_cast<int>(items_.size()) - 1; }

  // Scratch slots.
  static constexpr int ClipSlot = 0;
  int DragSlot() const { return SlotCount() + 1; }
  int SaveSlot() const { return SlotCount() + 2; }
  int WorkSlot() const { return SlotCount() + 5; }
  int StartupSlot() const { return SlotCount() + 7; }
  int RunSlot() const { return SlotCount() + 8; }

  bool IsValidSlot(int slot) const { return slot >= 0 && slot <= LastSlot(); }
  // A slot outside the table reads as a cleared item and takes no writes.
  // Inline: the poll tick reads every slot twenty times a second. Access
  // that may write counts as a change (Version).
  Item& operator[](int slot) {
    Touch();
    return IsValidSlot(slot) ? items_[static_cast<size_t>(slot)] : Outside();
  }
  const Item& operator[](int slot) const {
    return IsValidSlot(slot) ? items_[static_cast<size_t>(slot)] : ClearedOutside();
  }

  void ClearItem(int slot);
  // Copies all fields of one slot to another.
  void CopyItem(int from, int to);

  // Bar b (1..8) owns FirstSlot(b)..LastSlotOfBar(b).
  int FirstSlot(int bar) const { return (bar - 1) * max_ + 1; }
  int LastSlotOfBar(int bar) const { return bar * max_; }
  // The bar a slot belongs to, 0 for a scratch slot.
  int BarOfSlot(int slot) const;
  // The 1-based place of a bar slot within its bar.
  int PositionInBar(int slot) const { return slot < 1 ? slot : (slot - 1) % max_ + 1; }

  // Grows or shrinks the number of slots without touching their contents;
  // new slots are zeroed. Used while two bars are swapped by dragging.
  void Resize(int slotCount);

  // Fills the compaction map of a bar (see the bar layout): the SlotMap
  // fields of the bar's first slots list its non-empty slots in order.
  // Returns how many there are.
  int BuildSlotMap(int bar);

  // Counters, indexed 0..8 (index 0 stays 0); computed when the items file
  // is read.
  std::array<int, kBarCount + 1> BarItemCount{};
  std::array<int, kBarCount + 1> BarSpacerCount{};
  void RecountBars();

  // 1 when no item with a program was read, or the items file was missing or
  // could not be read.
  int TableEmpty = 1;

  // Set by the last whole read of the items file when it gave up on an
  // unreadable file (the group starts empty and a fresh file is due).
  bool ReaderGaveUp = false;
  // After a give-up the backup holds the damaged file; the next read without
  // error (of the fresh file) leaves it in place once.
  bool BackupHoldsDamagedFile = false;
  // The user folder already reported as taking no items file.
  std::string UnwritableFolderTold;

  // A number that is new after anything may have changed an item, so that
  // what is worked out from the items can be kept until it does. Equal
  // numbers mean equal items (a copied table takes its number along).
  uint64_t Version() const { return version_; }

  // Start and end of each button along the bar, indexed like the slots.
  std::vector<int32_t> ButtonStart;
  std::vector<int32_t> ButtonEnd;

 private:
  Item& Outside();
  static const Item& ClearedOutside();
  void Touch() { version_ = ++lastVersion_; }

  static inline uint64_t lastVersion_ = 0;
  uint64_t version_ = 0;

  int max_ = kDefaultMax;
  std::vector<Item> items_;
  Item outside_;
};

}  // namespace tovrek
