// The bar shown as a popup of its items, acting on what is chosen there,
// and switching menus with a switching item's playlist.
#include <gtest/gtest.h>

#include "actions/menu_choice.h"
#include "actions/popup_events.h"
#include "bar/bar_as_menu.h"
#include "bar/menu_switch.h"
#include "core/mixer.h"
#include "core/tovrek.h"
#include "menu_fixture.h"

namespace tovrek {
namespace {

// Bar 1 holds a plain item, one with "<<" in its caption, a folder item and a spacer, so one popup
// covers the entry shapes tested below. Tests reach the entries by caption through the scripts of
// MenuFixture, and read the result from what the fake shell was asked to execute.
class BarPopupTest : public ::testing::Test, public MenuFixture {
 protected:
  BarPopupTest() {
    Put(1, "C:\\Apps\\one.exe", "One");
    Put(2, "C:\\Apps\\two.exe", "a << b");
    MakeFolder("C:\\Docs");
    fake.PutFile("C:\\Docs\\x.txt", "");
    MakeFolder("C:\\Docs\\a");
    fake.PutFile("C:\\Docs\\Songs.qpl", "C:\\Music\\one.mp3\r\n");
    Put(3, "C:\\Docs", "Docs", false);
    Item& spacer = Put(4, "C:\\Apps\\one.exe", "gap");
    // This turns the slot into a separator: the popup lists "-" for it and the caption "gap" never
    // appears, although a program is set.
    spacer.Spatie = 1;
    t->CurrentBar = 1;
  }
  // File and parameters are joined with a space even when there are no parameters, so a plain
  // launch of one.exe reads "C:\Apps\one.exe " with a trailing space. The expected strings below
  // rely on that.
  std::string Launched() { return Executed().empty() ? "" : Executed()[0].file + " " + Executed()[0].parameters.value_or(""); }
};

TEST_F(BarPopupTest, TheBarsItemsAreEntriesUnderItsNameAndFolderItemsAreCascades) {
  Script({}, nullptr);
  ShowBarAsMenu(*t);
  // The first two entries are the bar's name and a separator. The last "-" is the spacer in slot
  // 4.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Bar &1", "-", "One", "a << b", "Docs", "-"}));
  EXPECT_TRUE(cP().Header(1));
  EXPECT_TRUE(cP().HasChildren(Find("Docs")));
  // No cascade was opened, so every entry present belongs to the fixed part.
  EXPECT_EQ(t->popup.FixedEntryCount, cP().Count());
  EXPECT_EQ(fake.menus.tracks.back().at, fake.input.cursor);
}

TEST_F(BarPopupTest, AChosenEntryLaunchesItsItemOrTheFileInsideACascade) {
  struct Case {
    const char* what;
    std::vector<Pick> opened;
    Pick chosen;
    std::string launched;
  } cases[] = {
      {"a bar item", {}, Entry("One"), "C:\\Apps\\one.exe "},
      // The Default mark decides, not "<<" in a caption: this item is itself.
      {"an item whose caption holds <<", {}, Entry("a << b"), "C:\\Apps\\two.exe "},
      {"a file in a folder item's cascade", {Entry("Docs")}, Entry("x.txt", Entry("Docs")), "C:\\Docs\\x.txt "},
      {"the opening entry of a folder item's cascade", {Entry("Docs")}, FirstChild(Entry("Docs")),
       "Explorer \"C:\\Docs\""},
      {"the opening entry of a subfolder", {Entry("Docs"), Entry("a", Entry("Docs"))},
       FirstChild(Entry("a", Entry("Docs"))), "Explorer \"C:\\Docs\\a\""},
  };
  for (const Case& c : cases) {
    // Launched reads the first execution on record, so leftovers of the previous case would hide
    // this one's.
    fake.shell.executed.clear();
    // Each script serves one shown menu, so it is queued anew just before ShowBarAsMenu. Outer
    // cascades come first in the list, since an inner entry can't be found until its parent has
    // been filled.
    Script(c.opened, c.chosen);
    ShowBarAsMenu(*t);
    EXPECT_EQ(Launched(), c.launched) << c.what;
  }
}

TEST_F(BarPopupTest, TheOpeningEntryOfAPlaylistInsideAFolderPlaysTheWholeList) {
  // The playlist is captioned without its ".qpl". FirstChild takes the index right after the
  // parent, which holds once that cascade has been opened.
  Script({Entry("Docs"), Entry("Songs", Entry("Docs"))}, FirstChild(Entry("Songs", Entry("Docs"))));
  ShowBarAsMenu(*t);
  // Playing the list goes through the run slot, which takes the playlist as its sound, while the
  // shell is asked for nothing.
  const Item& run = t->items[t->items.RunSlot()];
  EXPECT_EQ(run.Geluid, "C:\\Docs\\Songs.qpl");
  EXPECT_EQ(run.Tooltip, "Songs");
  EXPECT_TRUE(Executed().empty());
}

TEST_F(BarPopupTest, ARightClickClosesTheMenuOnlyWhereTheKindAllowsIt) {
  t->CurrentItem = 3;
  BuildPopup(*t, popup_kind::Bar);
  LeesMenu(*t, 1);
  const int docs = Find("Docs");
  // Filling the cascade by hand stands for the user opening it. Before this call Find would return
  // 0 for x.txt.
  cP_InitPopupMenu(*t, docs);
  const int file = Find("x.txt", docs);
  struct Case {
    uint8_t kind;
    int entry;
    bool allowed;
  } cases[] = {{popup_kind::Bar, Find("One"), false},  {popup_kind::Bar, file, true},
               {popup_kind::CommandMenu, Find("One"), false}, {popup_kind::CommandMenu, file, true},
               {popup_kind::Folder, Find("One"), true},  {popup_kind::ItemMenu, file, false},
               {popup_kind::Playlist, file, false}};
  for (const Case& c : cases) {
    // The entries stay as built and just the kind changes, so the same index gives different
    // answers: x.txt is allowed under Bar but not under ItemMenu.
    t->popup.PopupKind = c.kind;
    EXPECT_EQ(RightClickAllowed(*t, c.entry), c.allowed) << int(c.kind) << " " << c.entry;
  }
}

TEST_F(BarPopupTest, ARightClickedFileGetsTheShellsMenuAndThePointerGoesBack) {
  // The place to return to differs from the pointer's position when the menu opens, so ending at
  // 0,5 shows that the pointer was moved back.
  t->poll.CalledAt = {0, 5};
  fake.input.cursor = {400, 300};
  fake.menus.shellChoice = ShellMenuChoice::Extra;
  // A right click makes the script return 0, as if nothing were chosen. The launch checked at the
  // end therefore comes from the shell menu's answer, Extra.
  Script({Entry("Docs")}, Entry("x.txt", Entry("Docs")), true);
  ShowBarAsMenu(*t);
  ASSERT_EQ(fake.menus.shellMenus.size(), 1u);
  EXPECT_EQ(fake.menus.shellMenus[0].path, "C:\\Docs\\x.txt");
  EXPECT_EQ(fake.input.cursor, (Point{0, 5}));
  EXPECT_EQ(Launched(), "C:\\Docs\\x.txt ");
}

class MenuSwitchTest : public ::testing::Test, public MenuFixture {
 protected:
  MenuSwitchTest() {
    fake.PutFile("C:\\Music\\list.qpl", "C:\\Music\\b.mp3\r\nC:\\Music\\a.mp3\r\n");
    Item& item = Put(1, "C:\\Apps\\one.exe", "Switch");
    item.Gebruiker = 1;
    item.Parameters = "Anna/Games";
    t->CurrentItem = 1;
    t->items.TableEmpty = 0;  // the menu has items: no editor opens
  }
};

TEST_F(MenuSwitchTest, TheCurrentMenuReloadsNothingAndAnotherIsRead) {
  // Guest/Main is already current, so BarShown stays set. The switch to Anna/Games clears it,
  // which is how the two outcomes are told apart.
  VerwisselMenu(*t, "Guest/Main");
  EXPECT_EQ(t->paths.UserName, "Guest");
  EXPECT_TRUE(t->bar.BarShown);
  VerwisselMenu(*t, "Anna/Games");
  EXPECT_EQ(t->paths.UserName, "Anna");
  EXPECT_EQ(t->paths.GroupName, "Games");
  EXPECT_FALSE(t->bar.BarShown);
}

TEST_F(MenuSwitchTest, APlaylistSoundIsOfferedAsItsTracksAndNothingChosenCancelsTheSwitch) {
  struct Case {
    const char* what;
    Pick chosen;
    std::string user;
  } cases[] = {
      {"nothing chosen", nullptr, "Guest"},
      {"the whole list", [] { return 1; }, "Anna"},
      {"one track", Entry("a"), "Anna"},
  };
  for (const Case& c : cases) {
    // A case that switches leaves Anna/Games current, and asking for the current menu would do
    // nothing. User, group and item are therefore set again for each case.
    t->paths.UserName = "Guest";
    t->paths.GroupName = "Main";
    Item& item = Put(1, "C:\\Apps\\one.exe", "Switch");
    item.Gebruiker = 1;
    item.Geluid = "C:\\Music\\list.qpl";
    t->CurrentItem = 1;
    Script({}, c.chosen);
    VerwisselMenu(*t, "Anna/Games");
    EXPECT_EQ(t->paths.UserName, c.user) << c.what;
    // The poll timer must run again after a cancelled switch too, or the bars would stop reacting.
    EXPECT_TRUE(PollOn()) << c.what;
  }
  // One popup per case, so the list was offered each time, including before the cancelled switch.
  EXPECT_EQ(fake.menus.tracks.size(), 3u);
}

TEST_F(MenuSwitchTest, WithoutAMixerTheSoundIsSkippedAndTheSwitchHappens) {
  t->items[1].Geluid = "C:\\Music\\list.qpl";
  KnowMixer(*t, false);
  VerwisselMenu(*t, "Anna/Games");
  EXPECT_TRUE(fake.menus.tracks.empty());
  EXPECT_EQ(t->paths.UserName, "Anna");
}

}  // namespace
}  // namespace tovrek

namespace tovrek {
namespace {

// The command menu's bar cascades: filled afresh each time one opens, with
// everything above the menu's own entries dropped first.
class BarCascadeTest : public ::testing::Test, public MenuFixture {
 protected:
  // Slots 1 and 2 belong to bar 1 and slot 11 to bar 2, at ten slots a bar. The cascades are added
  // by hand, each with two entries of its own that a refill must keep.
  BarCascadeTest() {
    Put(1, "C:\\Apps\\one.exe", "One");
    MakeFolder("C:\\Docs");
    Put(2, "C:\\Docs", "Docs", false);
    Put(11, "C:\\Apps\\two.exe", "Two");
    BuildPopup(*t, popup_kind::CommandMenu);
    cPopupMenu& c = cP();
    // BarCascades is indexed backwards: k = 8 gives "Bar 1" and k = 7 gives "Bar 2".
    for (int k = 8; k >= 7; --k) {  // bar 1, then bar 2
      const int cascade = c.AddItem("Bar " + std::to_string(9 - k));
      c.AddItem("Edit", "", 0, cascade);
      c.AddItem("-", "", 0, cascade);
      t->popup.BarCascades[static_cast<size_t>(k)] = cascade;
    }
    // The count is taken after the last cascade is added, since entries above it are dropped when
    // a bar cascade opens.
    t->popup.SkeletonCount = t->popup.FixedEntryCount = c.Count();
  }
};

TEST_F(BarCascadeTest, OpeningABarCascadeRefillsItAndDropsWhatLayAboveTheSkeleton) {
  const int bar1 = t->popup.BarCascades[8], bar2 = t->popup.BarCascades[7];
  const int skeleton = t->popup.SkeletonCount;
  cP_InitPopupMenu(*t, bar1);
  EXPECT_EQ(Captions(bar1), (std::vector<std::string>{"Edit", "-", "One", "Docs"}));
  const int docs = Find("Docs", bar1);
  cP_InitPopupMenu(*t, docs);  // its folder, under it
  EXPECT_GT(cP().Count(), docs + 2);
  EXPECT_FALSE(RecordOf(*t, docs).empty());
  cP_InitPopupMenu(*t, bar2);
  EXPECT_EQ(Captions(bar1), (std::vector<std::string>{"Edit", "-"}));
  EXPECT_EQ(Captions(bar2), (std::vector<std::string>{"Edit", "-", "Two"}));
  // One, Docs and the folder's contents are gone, and "Two" is the single entry above the
  // skeleton.
  EXPECT_EQ(cP().Count(), skeleton + 1);
  EXPECT_EQ(t->popup.FixedEntryCount, skeleton + 1);
  // The index docs now lies past the last entry. A record left there could be taken for that of a
  // later entry given the same index.
  EXPECT_TRUE(RecordOf(*t, docs).empty());
  // The item chosen there is launched.
  t->popup.ChosenEntry = Find("Two", bar2);
  ActOnMenuChoice(*t);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].file, "C:\\Apps\\two.exe");
}

}  // namespace
}  // namespace tovrek
