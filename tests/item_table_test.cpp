/*
 * Checks the slot layout of the item table and what its calls do at the edges. Slot 0 is the
 * clipboard, the slots of the eight bars follow, and eight scratch slots close the table, so the
 * bar size given to Init moves all the scratch slots. Init has to run before slots are used, and a
 * second Init keeps only the clipboard's contents.
 */
#include <gtest/gtest.h>

#include "store/item_table.h"

namespace tovrek {
namespace {

TEST(ItemTable, MaxTenGivesEightBarsAndScratchSlots) {
  ItemTable table;
  table.Init(10);
  EXPECT_EQ(table.SlotCount(), 80);
  EXPECT_EQ(table.LastSlot(), 88);
  // Slots 0 to 88 make 89 entries.
  EXPECT_EQ(table.ButtonStart.size(), 89u);
  struct { int bar, first, last; } bars[] = {{1, 1, 10}, {2, 11, 20}, {7, 61, 70}, {8, 71, 80}};
  for (const auto& b : bars) {
    EXPECT_EQ(table.FirstSlot(b.bar), b.first);
    EXPECT_EQ(table.LastSlotOfBar(b.bar), b.last);
    EXPECT_EQ(table.BarOfSlot(b.first), b.bar);
    EXPECT_EQ(table.BarOfSlot(b.last), b.bar);
  }
  // A scratch slot belongs to no bar, which is reported as 0.
  EXPECT_EQ(table.BarOfSlot(81), 0);
  EXPECT_EQ(table.DragSlot(), 81);
  EXPECT_EQ(table.SaveSlot(), 82);
  EXPECT_EQ(table.WorkSlot(), 85);
  EXPECT_EQ(table.StartupSlot(), 87);
  EXPECT_EQ(table.RunSlot(), 88);
}

TEST(ItemTable, InitClearsBarsZeroesScratchAndKeepsTheClipboard) {
  ItemTable table;
  table.Init(10);
  table[0].Tooltip = "clip";
  table[5].Programma = "x.exe";
  table[85].Programma = "scratch";
  table[85].StartMode = 3;
  table.Init(10);
  EXPECT_EQ(table[0].Tooltip, "clip");
  EXPECT_EQ(table[5].Programma, "");
  EXPECT_EQ(table[5].StartMode, 1);
  EXPECT_EQ(table[5].Sneltoets, "        ");
  EXPECT_EQ(table[85].Programma, "");
  EXPECT_EQ(table[85].StartMode, 0);  // a scratch slot that was never cleared
  table.ClearItem(85);
  EXPECT_EQ(table[85].StartMode, 1);
}

TEST(ItemTable, SlotsOutsideTheTableAreIgnored) {
  ItemTable table;
  table.Init(10);
  // Indexing outside the table still yields an item to write to, but the value must not be there
  // on the next read.
  table[89].Programma = "lost";
  table[-1].Programma = "lost";
  EXPECT_EQ(table[89].Programma, "");
  table.CopyItem(1, 500);
  table.ClearItem(-3);
  EXPECT_EQ(table.LastSlot(), 88);
}

TEST(ItemTable, SlotMapListsTheNonEmptySlotsOfABarWithGaps) {
  ItemTable table;
  table.Init(10);
  for (int s = 11; s <= 20; ++s)
    if (s != 13 && s != 17) table[s].Programma = "p" + std::to_string(s);
  table[13].Tooltip = "caption only";  // not counted, not shown
  EXPECT_EQ(table.BuildSlotMap(2), 8);
  const int expected[] = {11, 12, 14, 15, 16, 18, 19, 20};
  // The map is packed from the bar's first slot on: slot 13 is skipped, so entry 13 holds 14.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(table[11 + k].SlotMap, expected[k]);
  table.RecountBars();
  EXPECT_EQ(table.BarItemCount[2], 8);
  EXPECT_EQ(table.BarItemCount[0], 0);
}

TEST(ItemTable, ResizeForASwapKeepsContents) {
  ItemTable table;
  table.Init(10);
  table[88].Tooltip = "run";
  // The sum is 100 and counts slot 0, so the last slot becomes 99.
  table.Resize(80 + 10 + 10 - 1 + 1);
  EXPECT_EQ(table.LastSlot(), 99);
  EXPECT_EQ(table.ButtonEnd.size(), 100u);
  table.Resize(89);
  EXPECT_EQ(table.LastSlot(), 88);
  EXPECT_EQ(table[88].Tooltip, "run");
}

}  // namespace
}  // namespace tovrek
