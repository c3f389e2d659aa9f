// Reading shortcuts into items: the show command, namespace targets, the
// arguments alone, existing items, and long targets and arguments kept
// whole.
#include <gtest/gtest.h>

#include "actions/shortcut_files.h"
#include "launch_fixture.h"

namespace tovrek {
namespace {

constexpr const char* kLink = "C:\\Links\\app.lnk";

class ShortcutFixture : public LaunchFixture {
 public:
  ShortcutFixture() { fake.files.CreateFolder("C:\\Links"); }
  void Make(const ShellLink& link) { ASSERT_TRUE(fake.shellLinks.Create(kLink, link)); }
  Item& Fill(int slot, std::string text = "Caption") {
    t->launch.ResolveShortcut = 0;
    ItemFromShortcut(*t, kLink, slot, text);
    return t->items[slot];
  }
};

class ShortcutFiles : public ::testing::Test, public ShortcutFixture {};

TEST_F(ShortcutFiles, AShortcutFillsTheSlotAndRunMinimizedBecomesMinimized) {
  ShellLink link;
  link.target = "C:\\App\\a.exe";
  link.arguments = "/fast";
  link.workingFolder = "C:\\App";
  link.iconFile = "C:\\App\\a.ico";
  link.iconIndex = 3;
  link.showCommand = 7;
  Make(link);
  t->items[2].Actief = t->items[2].Scherm = t->items[2].Diepte = 1;
  t->items[2].Geluid = "ding.wav";
  const Item& item = Fill(2);
  EXPECT_EQ(t->launch.ResolveShortcut, 0);
  EXPECT_EQ(item.Tooltip, "Caption");
  EXPECT_EQ(item.Programma, "C:\\App\\a.exe");
  EXPECT_EQ(item.Parameters, "/fast");
  EXPECT_EQ(item.Werkmap, "C:\\App");
  EXPECT_EQ(item.Icoon, "C:\\App\\a.ico");
  EXPECT_EQ(item.IcoonIndex, 3);
  EXPECT_EQ(item.StartMode, 2);
  EXPECT_EQ(item.Actief, 0);
  EXPECT_EQ(item.Scherm, 0);
  EXPECT_EQ(item.Geluid, "");
  EXPECT_EQ(item.Diepte, 1);  // kept
}

TEST_F(ShortcutFiles, WhatIsNotCopied) {
  const struct {
    const char* name;
    std::string target;
    bool existingCaption;
    int slotMode;
    int resolve;
    bool copied;
  } cases[] = {
      {"a namespace object has no target", "", false, slot_mode::Off, 2, false},
      {"a target inside a namespace folder", "C:\\x\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\y", false,
       slot_mode::Off, 3, false},
      {"outside slot mode an item keeps its place", "C:\\App\\a.exe", true, slot_mode::Off, 0, false},
      {"a dialog may overwrite it", "C:\\App\\a.exe", true, slot_mode::Dialog, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShortcutFixture f;
    ShellLink link;
    link.target = c.target;
    f.Make(link);
    if (c.existingCaption) {
      f.t->items[2].Tooltip = "Mine";
      f.t->items[2].Programma = "C:\\Mine.exe";
    }
    f.t->bar.SlotMode = c.slotMode;
    const Item& item = f.Fill(2);
    EXPECT_EQ(f.t->launch.ResolveShortcut, c.resolve);
    EXPECT_EQ(item.Tooltip, c.copied ? "Caption" : c.existingCaption ? "Mine" : "");
    EXPECT_EQ(item.Programma, c.copied ? c.target : c.existingCaption ? "C:\\Mine.exe" : "");
  }
}

TEST_F(ShortcutFiles, AFileThatIsNoShortcutGivesTwo) {
  fake.PutFile(kLink, "not a link");
  const Item& item = Fill(2);
  EXPECT_EQ(t->launch.ResolveShortcut, 2);
  EXPECT_EQ(item.Programma, "");
  std::string text = "x";
  ItemFromShortcut(*t, "", -1, text);
  EXPECT_EQ(text, "");
}

TEST_F(ShortcutFiles, SlotMinusOneReturnsOnlyTheArgumentsEvenWithoutTarget) {
  ShellLink link;
  link.arguments = "-minimized -quiet";
  Make(link);
  std::string text = "before";
  t->launch.ResolveShortcut = 0;
  ItemFromShortcut(*t, kLink, -1, text);
  EXPECT_EQ(text, "-minimized -quiet");
  EXPECT_EQ(t->launch.ResolveShortcut, 0);
}

// Reading into short buffers would cut a long target into another path.
TEST_F(ShortcutFiles, LongTargetsAndArgumentsAreReadWhole) {
  ShellLink link;
  link.target = "C:\\" + std::string(250, 'd') + "\\a.exe";  // 259 characters
  link.arguments = std::string(1000, 'x');
  link.workingFolder = "C:\\" + std::string(255, 'w');
  Make(link);
  const Item& item = Fill(2);
  EXPECT_EQ(item.Programma, link.target);
  EXPECT_EQ(item.Parameters, link.arguments);
  EXPECT_EQ(item.Werkmap, link.workingFolder);
}

}  // namespace
}  // namespace tovrek
