// Reading shortcut files into items.
#include <gtest/gtest.h>

#include "actions/shortcut_files.h"
#include "core/tovrek.h"
#include "launch_fixture.h"

namespace tovrek {
namespace {

// Puts one shortcut at kLink in the fake shell, with every field filled, for the tests to read
// into slot 5. An empty target makes a shortcut that still has arguments.
class ShortcutFilesTest : public ::testing::Test, public LaunchFixture {
 protected:
  ShortcutFilesTest() { MakeFolder("C:\\Links"); }
  void Link(const std::string& target, int show = 1) {
    ShellLink link;
    link.target = target;
    link.arguments = "-x";
    link.workingFolder = "C:\\Work";
    link.iconFile = "C:\\Icons\\a.ico";
    link.iconIndex = 3;
    link.showCommand = show;
    fake.shellLinks.Create(kLink, link);
  }
  static constexpr const char* kLink = "C:\\Links\\a.lnk";
};

TEST_F(ShortcutFilesTest, AShortcutFillsTheSlotAndRunMinimizedBecomesMinimized) {
  // 7 is the show command Windows stores for a shortcut set to run minimized; Link's default of 1
  // is a normal window.
  Link("C:\\Apps\\tool.exe", 7);
  Item& slot = t->items[5];
  // Leftovers from an earlier item: the flags and the sound must be gone after the copy, while the
  // hot key stays with the slot.
  slot.Actief = slot.Scherm = 1;
  slot.Geluid = "C:\\a.wav";
  slot.Sneltoets = "  S   F1";
  std::string text = "Tool";
  t->launch.ResolveShortcut = 0;
  ItemFromShortcut(*t, kLink, 5, text);
  EXPECT_EQ(slot.Tooltip, "Tool");
  EXPECT_EQ(slot.Programma, "C:\\Apps\\tool.exe");
  EXPECT_EQ(slot.Parameters, "-x");
  EXPECT_EQ(slot.Werkmap, "C:\\Work");
  EXPECT_EQ(slot.Icoon, "C:\\Icons\\a.ico");
  EXPECT_EQ(slot.IcoonIndex, 3);
  EXPECT_EQ(slot.StartMode, start_mode::Minimized);
  EXPECT_EQ(slot.Actief + slot.Scherm, 0);
  EXPECT_EQ(slot.Geluid, "");
  EXPECT_EQ(slot.Sneltoets, "  S   F1");
  EXPECT_EQ(t->launch.ResolveShortcut, 0);
}

TEST_F(ShortcutFilesTest, WhatIsNotCopied) {
  struct Case {
    const char* what;
    // The outcome shows in ResolveShortcut: 3 for a target with a class id in its path, 2 when no
    // target can be read, and 0 for a taken slot, which is left alone without an error.
    std::string target;  // "" and "unreadable": no usable shortcut
    bool slotTaken;
    int resolve;
  } cases[] = {
      {"a namespace target", "C:\\x\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\y", false, 3},
      {"no target", "", false, 2},
      {"a file that is no shortcut", "unreadable", false, 2},
      {"a taken slot outside slot mode", "C:\\Apps\\tool.exe", true, 0},
  };
  for (const Case& c : cases) {
    if (c.target == "unreadable")
      fake.PutFile(kLink, "garbage");
    else
      Link(c.target);
    t->items.ClearItem(5);
    if (c.slotTaken) t->items[5].Tooltip = "Mine";
    // Set back in each round, so that a code left by the case before cannot pass for this one's.
    t->launch.ResolveShortcut = 0;
    std::string text = "New";
    ItemFromShortcut(*t, kLink, 5, text);
    EXPECT_EQ(t->launch.ResolveShortcut, c.resolve) << c.what;
    EXPECT_EQ(t->items[5].Programma, "") << c.what;
  }
}

TEST_F(ShortcutFilesTest, SlotMinusOneOnlyGivesTheArgumentsEvenWithoutATarget) {
  Link("");
  std::string text = "old";
  // For slot -1 no item is filled; the text that otherwise carries the caption in brings the
  // arguments out.
  ItemFromShortcut(*t, kLink, -1, text);
  EXPECT_EQ(text, "-x");
  text = "old";
  ItemFromShortcut(*t, "C:\\Links\\none.lnk", -1, text);
  // A missing shortcut empties the text, so the caller does not go on with the old one.
  EXPECT_EQ(text, "");
  ShellLink link;
  EXPECT_FALSE(ReadShortcut(*t, "", link));
}

// A dialog that keeps the bar's slots in place may fill a taken slot.
TEST_F(ShortcutFilesTest, InSlotModeATakenSlotIsFilled) {
  Link("C:\\Apps\\tool.exe");
  t->items[5].Tooltip = "Mine";
  // SlotMode is what differs from the taken slot in WhatIsNotCopied, where the same call changes
  // nothing.
  t->bar.SlotMode = slot_mode::Dialog;
  std::string text = "New";
  ItemFromShortcut(*t, kLink, 5, text);
  EXPECT_EQ(t->items[5].Tooltip, "New");
  EXPECT_EQ(t->items[5].Programma, "C:\\Apps\\tool.exe");
}

// Reading into short buffers would cut a long target into another path.
TEST_F(ShortcutFilesTest, LongTargetsAndArgumentsAreReadWhole) {
  ShellLink link;
  // 3 + 250 + 6 characters, the longest path that fits Windows' MAX_PATH of 260 with its closing
  // zero.
  link.target = "C:\\" + std::string(250, 'd') + "\\a.exe";  // 259 characters
  link.arguments = std::string(1000, 'x');
  link.workingFolder = "C:\\" + std::string(255, 'w');
  fake.shellLinks.Create(kLink, link);
  std::string text = "Long";
  ItemFromShortcut(*t, kLink, 5, text);
  EXPECT_EQ(t->items[5].Programma, link.target);
  EXPECT_EQ(t->items[5].Parameters, link.arguments);
  EXPECT_EQ(t->items[5].Werkmap, link.workingFolder);
}

}  // namespace
}  // namespace tovrek
