#include <gtest/gtest.h>

#include <algorithm>

#include "actions/command_menu.h"
#include "command_menu_fixture.h"
#include "media/music_menus.h"

namespace tovrek {
namespace {

// The command menu as the poll loop shows it, with the fake playing the
// user: cascades opened in order, then an entry chosen.
class CommandMenuShowTest : public CommandMenuFixture, public ::testing::Test {
 protected:
  cPopupMenu& cP() { return *t->popup.cP; }
  using Pick = std::function<int()>;
  // Opens the cascades named by `opened`, then chooses `chosen` (0 none);
  // `whileOpen` looks at the menu before it closes.
  // With `rightClick` the entry is right-clicked instead.
  void Script(std::vector<Pick> opened, Pick chosen, std::function<void()> whileOpen = nullptr,
              bool rightClick = false) {
    fake.menus.scripts.push_back([=](FakeMenus& m, MenuSink& sink, const MenuTrack& track) {
      at = track.at;
      for (const Pick& p : opened) m.Open(sink, cP().SubMenuOf(p()));
      if (whileOpen) whileOpen();
      const int e = chosen ? chosen() : 0;
      if (e == 0) return 0u;
      if (!rightClick) return cP().IDForItem(e);
      sink.Select(cP().IDForItem(e), cP().Entry(e)->menu, false);
      sink.RightButton();
      return 0u;
    });
  }
  Pick Top(int n, int offset = 0) {
    return [this, n, offset] { return t->popup.TopLevelEntries[static_cast<size_t>(n - 1)] + offset; };
  }
  // Bar `bar`'s cascade in the Bars entry.
  Pick BarCascade(int bar) {
    return [this, bar] { return t->popup.BarCascades[static_cast<size_t>(9 - bar)]; };
  }
  // The entry captioned `caption` under the entry `parent` names.
  Pick Child(Pick parent, const std::string& caption) {
    return [this, parent, caption] {
      const int p = parent();
      for (int i = 1; i <= cP().Count(); ++i)
        if (cP().ItemParentIndex(i) == p && cP().Caption(i) == caption) return i;
      return 0;
    };
  }
  void Show() {
    t->poll.CommandMenuRequest = true;
    ShowCommandMenu(*t);
  }
  Point at;
};

TEST_F(CommandMenuShowTest, ShownAtThePointerAndClosedWithNothingChosen) {
  fake.input.cursor = {300, 200};
  fake.clock.Start(TimerId::Poll, 50);
  int rootEntries = 0;
  Script({}, nullptr, [&] {
    EXPECT_FALSE(fake.clock.IsOn(TimerId::Poll));
    EXPECT_EQ(t->popup.PopupKind, popup_kind::CommandMenu);
    EXPECT_EQ(t->popup.SkeletonCount, t->popup.FixedEntryCount);
    EXPECT_EQ(t->popup.SkeletonCount, cP().Count());
    rootEntries = fake.menus.ItemCount(cP().hMenu());
  });
  Show();
  EXPECT_EQ(at, (Point{300, 200}));
  EXPECT_EQ(rootEntries, 24);  // fifteen entries and nine separators
  EXPECT_FALSE(t->poll.CommandMenuRequest);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
  EXPECT_EQ(fake.windows.foreground, fake.barWindows.Ref(BarWindow::FrmTovrek));
  EXPECT_TRUE(fake.shell.executed.empty());
}

TEST_F(CommandMenuShowTest, AQuickOptionChosenIsStored) {
  Script({Top(10)}, Top(10, 1));
  Show();
  EXPECT_EQ(t->options.Focus0, 1);
  EXPECT_EQ(OptionLine(38), "1");
}

TEST_F(CommandMenuShowTest, ExitEndsTheProgram) {
  Script({}, Top(15));
  Show();
  EXPECT_TRUE(t->core.Ending);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Poll));
}

// The folder builders count every bar item as fixed; an item chosen in a
// bar cascade is launched all the same.
TEST_F(CommandMenuShowTest, AnItemChosenInABarCascadeIsLaunched) {
  Put(1, "C:\\Tools\\one.exe", "One");
  Put(2, "C:\\Tools\\two.exe", "Two");
  Put(t->items.FirstSlot(8), "C:\\Tools\\eight.exe", "Eight");
  std::vector<std::string> bar1;
  Script({Top(14), BarCascade(8), BarCascade(1)}, Child(BarCascade(1), "Two"), [&] {
    for (int i = 1; i <= cP().Count(); ++i)
      if (cP().ItemParentIndex(i) == BarCascade(1)()) bar1.push_back(cP().Caption(i));
    // Bar 8's items went when bar 1's cascade opened, with the slots behind
    // them: only bar 1's two items lie above the skeleton now.
    const PopupState& p = t->popup;
    EXPECT_EQ(Child(BarCascade(8), "Eight")(), 0);
    EXPECT_EQ(p.FixedEntryCount, p.SkeletonCount + 2);
    EXPECT_EQ(cP().Count(), p.SkeletonCount + 2);
    std::vector<int> slots;
    for (const auto& [entry, slot] : p.EntryItem)
      if (entry > p.SkeletonCount) slots.push_back(slot);
    EXPECT_EQ(slots, (std::vector<int>{1, 2}));
  });
  Show();
  const std::vector<std::string> expected{" >> " + t->Text(604) + " <<", "-", "One", "Two"};
  EXPECT_EQ(bar1, expected);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].file, "C:\\Tools\\two.exe");
}

// A bar cascade is filled afresh each time it opens; the icons of what it
// showed before go with those entries while the menu stays open.
TEST_F(CommandMenuShowTest, RefillingABarCascadeKeepsOnlyTheIconsItShows) {
  Put(1, "C:\\Tools\\one.exe", "One");
  Put(2, "C:\\Tools\\two.exe", "Two");
  Put(t->items.FirstSlot(8), "C:\\Tools\\eight.exe", "Eight");
  int afterFirst = 0, afterMany = 0;
  std::vector<Pick> opened{Top(14)};
  for (int i = 0; i < 100; ++i) {
    opened.push_back(BarCascade(1));
    opened.push_back(BarCascade(8));
  }
  Script({Top(14), BarCascade(1)}, nullptr, [&] { afterFirst = fake.graphics.LiveIcons(); });
  Show();
  std::string eightIcon;
  Script(opened, nullptr, [&] {
    afterMany = fake.graphics.LiveIcons();
    // Bar 8's cascade opened last: its item shows its own icon.
    const int eight = Child(BarCascade(8), "Eight")();
    const auto* icon = dynamic_cast<const FakeIcon*>(t->popup.images->Get(cP().IconIndex(eight)));
    if (icon != nullptr) eightIcon = icon->name;
  });
  Show();
  EXPECT_GT(afterFirst, 0);
  EXPECT_LE(afterMany, afterFirst);
  EXPECT_EQ(eightIcon, "small C:\\Tools\\eight.exe#0");
}

// A file of a folder item listed in a bar cascade offers the shell's menu
// on a right-click, at the pointer where it was.
TEST_F(CommandMenuShowTest, ARightClickOnAFileInABarCascadeShowsTheShellsMenu) {
  fake.PutFile("C:\\Docs\\x.txt", "");
  Put(1, "C:\\Docs", "Docs", false);
  fake.input.cursor = {300, 200};
  const Pick docs = Child(BarCascade(1), "Docs");
  Script({Top(14), BarCascade(1), docs}, Child(docs, "x.txt"), nullptr, true);
  Show();
  ASSERT_EQ(fake.menus.shellMenus.size(), 1u);
  EXPECT_EQ(fake.menus.shellMenus[0].path, "C:\\Docs\\x.txt");
  ASSERT_GE(fake.input.cursorMoves.size(), 2u);  // away to close the menu, and back
  EXPECT_EQ(fake.input.cursor, (Point{300, 200}));
  EXPECT_TRUE(Executed().empty());
}

TEST_F(CommandMenuShowTest, ABarCascadesFirstEntryOpensTheEditorOnTheBarsFirstSlot) {
  Script({Top(14), BarCascade(3)}, [this] { return BarCascade(3)() + 1; });
  Show();
  EXPECT_EQ(t->CurrentItem, t->items.FirstSlot(3));
  EXPECT_TRUE(Executed().empty());
}

TEST_F(CommandMenuShowTest, TheMusicCascadesTakeTheirMarksAsTheyOpen) {
  fake.PutFile("C:\\Music\\a.mp3", "");
  t->options.MuziekSelectie = "C:\\Music\\a.mp3";
  std::vector<bool> enabled;
  const TransportMarks marks = UpdateMusicMenu(*t);
  Script({Top(9), Top(9, 1)}, nullptr, [&] {
    for (int offset : {4, 5, 6, 7, 8, 10, 11}) enabled.push_back(cP().Enabled(Top(9, offset)()));
  });
  Show();
  std::vector<bool> expected;
  for (const MenuMark& m : marks.entries) expected.push_back(m.enabled);
  EXPECT_EQ(enabled, expected);
  EXPECT_NE(std::count(expected.begin(), expected.end(), true), 0);  // the skeleton made them all disabled
}

}  // namespace
}  // namespace tovrek
