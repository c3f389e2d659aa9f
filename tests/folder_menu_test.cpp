// Folder menus: listing a folder, its entries and pages, cascades filled as
// they open, and what a chosen entry does.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "actions/folder_menu.h"
#include "actions/list_folder.h"
#include "actions/popup_leftovers.h"
#include "core/tovrek.h"
#include "menu_fixture.h"

namespace tovrek {
namespace {

// Sets up C:\Docs with the kinds of entry a folder menu has to tell apart, and puts it on the bar
// as item 1. Beside plain folders and a file there are shortcuts to a program, to a folder, to a
// missing folder, to a target with a braced part in its path, and one that cannot be read. Tests
// add their own files before they call Build or Show.
class FolderMenuTest : public ::testing::Test, public MenuFixture {
 protected:
  FolderMenuTest() {
    MakeFolder("C:\\Docs\\B");
    MakeFolder("C:\\Docs\\a");
    MakeFolder("C:\\Docs\\.git");
    fake.PutFile("C:\\Docs\\z.txt", "");
    fake.PutFile("C:\\Apps\\tool.exe", "");
    MakeFolder("C:\\Other");
    Link("C:\\Docs\\A.lnk", "C:\\Apps\\tool.exe");
    Link("C:\\Docs\\Dir.lnk", "C:\\Other");
    Link("C:\\Docs\\Gone.lnk", "C:\\Missing\\");
    Link("C:\\Docs\\Ns.lnk", "C:\\x\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\y");
    fake.PutFile("C:\\Docs\\Bad.lnk", "not a shortcut");
    Put(1, "C:\\Docs", "Docs", false);
  }
  void Link(const std::string& file, const std::string& target) {
    ShellLink link;
    link.target = target;
    fake.shellLinks.Create(file, link);
  }
  // Makes the menu without showing it, for tests that look at its entries or open cascades by
  // hand.
  void Build() {
    t->CurrentItem = 1;
    BuildPopup(*t, popup_kind::Folder);
  }
  // Runs the menu as a click on the button would, with the choice that Script set up beforehand.
  // CurrentItem is set each time because a launch leaves it on the run slot.
  FolderMenuOutcome Show() {
    t->CurrentItem = 1;
    return ShowFolderMenu(*t);
  }
};

TEST_F(FolderMenuTest, SubfoldersComeFirstThenFilesCaseBlindWithShortcutsResolved) {
  // A leading backslash marks a folder, and a shortcut to a folder carries its target behind its
  // own name. The missing target counts as a folder by its closing backslash. Shortcuts that
  // cannot be read or do not lead to a folder stay files, and .git is left out.
  const std::vector<std::string> listed = ListFolder(*t, "C:\\Docs", "*.*", {});
  EXPECT_EQ(listed, (std::vector<std::string>{"\\a", "\\B", "\\Dir.lnk\\C:\\Other\\", "\\Gone.lnk\\C:\\Missing\\",
                                              "A.lnk", "Bad.lnk", "Ns.lnk", "z.txt"}));
  Build();
  // The count of 8 is four folders and four files. Shortcuts lose their .lnk in the caption, other
  // files keep their extension.
  EXPECT_EQ(Captions(), (std::vector<std::string>{">> &Docs << - (8)", "-", "a", "B", "Dir", "Gone", "A", "Bad", "Ns",
                                                  "z.txt"}));
  EXPECT_TRUE(cP().Default(1));
  const int a = Find("a"), dir = Find("Dir");
  // A cascade starts with only its open entry and a separator; the folder is not read until the
  // cascade opens.
  EXPECT_EQ(Captions(a), (std::vector<std::string>{">> Open <<", "-"}));
  EXPECT_TRUE(cP().Default(a + 1));
  EXPECT_EQ(RecordOf(*t, a), "C:\\Docs\\a");
  EXPECT_EQ(RecordOf(*t, dir), "C:\\Other\\");
  // The key keeps the real file name where the caption has dropped a part of it. It is empty for
  // z.txt, whose caption already is the name.
  EXPECT_EQ(cP().ItemKey(dir), "Dir.lnk");
  EXPECT_EQ(cP().ItemKey(Find("A")), "A.lnk");
  EXPECT_EQ(cP().ItemKey(Find("z.txt")), "");
  EXPECT_FALSE(cP().HasChildren(Find("A")));

  t->options.PopupMenus1 = 1;  // shortcuts are not resolved: all of them files
  // Unresolved, Dir.lnk and Gone.lnk sort among the files and lose their folder mark. The closing
  // backslash on the path must make no difference to the list.
  EXPECT_EQ(ListFolder(*t, "C:\\Docs\\", "*.*", {}),
            (std::vector<std::string>{"\\a", "\\B", "A.lnk", "Bad.lnk", "Dir.lnk", "Gone.lnk", "Ns.lnk", "z.txt"}));
}

TEST_F(FolderMenuTest, FiltersKeepMatchingFilesAndEveryFolder) {
  fake.PutFile("C:\\Docs\\song.MP3", "");
  t->items[1].Parameters = "mp3;";
  t->CurrentItem = 1;
  SplitFilters(*t);
  EXPECT_EQ(t->popup.FolderFilters, std::vector<std::string>{"mp3"});
  // The filter is blind to case, so mp3 lets song.MP3 through. Shortcuts count as files here, also
  // those that lead to a folder, and so Dir.lnk and Gone.lnk drop out.
  EXPECT_EQ(ListFolder(*t, "C:\\Docs", "*.*", t->popup.FolderFilters),
            (std::vector<std::string>{"\\a", "\\B", "song.MP3"}));
  Build();  // the folder item's own menu takes its filters
  EXPECT_EQ(Captions(), (std::vector<std::string>{">> &Docs << - (3)", "-", "a", "B", "song.MP3"}));
  // Each filter ends at its semicolon, so text after the last one is dropped: mp3;wav gives mp3
  // alone. Filters are kept in lower case.
  struct Case {
    const char* parameters;
    std::vector<std::string> filters;
  } cases[] = {{"mp3;wav;", {"mp3", "wav"}}, {"mp3;wav", {"mp3"}}, {"", {}}, {"Txt;", {"txt"}}};
  for (const Case& c : cases) {
    t->items[1].Parameters = c.parameters;
    SplitFilters(*t);
    EXPECT_EQ(t->popup.FolderFilters, c.filters) << c.parameters;
  }
}

TEST_F(FolderMenuTest, ASeparatorMarkIsDroppedFromTheCaptionAndFollowedByASeparator) {
  fake.PutFile("C:\\Docs\\Games (-).lnk", "not a shortcut");
  Build();
  const int games = Find("Games ");
  // Find gives 0 for no entry, and the next check would then look at entry 1. The caption keeps
  // the space that stood before the mark.
  ASSERT_NE(games, 0);
  EXPECT_EQ(cP().Caption(games + 1), "-");
  EXPECT_EQ(cP().ItemKey(games), "Games (-).lnk");
}

// What an entry opens comes from its real name, whatever its caption shows,
// and only a playlist file is read as a playlist.
TEST_F(FolderMenuTest, EntriesOpenTheirRealNamesAndOnlyPlaylistFilesArePlaylists) {
  fake.PutFile("C:\\Docs\\Notes (-).txt", "");
  fake.PutFile("C:\\Docs\\-", "");
  fake.PutFile("C:\\Docs\\Games (-)\\g.txt", "");
  fake.PutFile("C:\\Docs\\Mix.qpl old\\m.txt", "");
  fake.PutFile("C:\\Docs\\Tunes.qpl\\t.txt", "");
  fake.PutFile("C:\\Docs\\Old.m3u set\\o.txt", "");
  // Looks for the file named with a single dash, whose caption is the same as a separator's; only
  // IsSeparator tells them apart. The search starts at 3, behind the top entry and its separator.
  const Pick dash = [this] {
    for (int i = 3; i <= cP().Count(); ++i)
      if (cP().Caption(i) == "-" && !cP().IsSeparator(i)) return i;
    return 0;
  };
  Build();
  EXPECT_NE(dash(), 0);
  EXPECT_TRUE(cP().IsSeparator(Find("Notes .txt") + 1));
  // These are folders with a playlist extension in their names, at the end or in the middle. Read
  // as playlists they would not show the file that lies in them.
  for (const char* folder : {"Mix.qpl old", "Tunes.qpl"}) {
    const int e = Find(folder);
    cP_InitPopupMenu(*t, e);
    EXPECT_EQ(Captions(e).size(), 3u) << folder;  // its count, a separator and its file
  }
  struct Case {
    Pick chosen;
    bool rightClick;
    std::string file;
  } cases[] = {
      {Entry("Notes .txt"), false, "C:\\Docs\\Notes (-).txt"},
      {dash, false, "C:\\Docs\\-"},
      {Entry("Games "), true, "C:\\Docs\\Games (-)"},
  };
  for (const Case& c : cases) {
    // Earlier launches and shell menus are cleared so that the sizes checked below count this case
    // alone.
    fake.shell.executed.clear();
    fake.menus.shellMenus.clear();
    Script({}, c.chosen, c.rightClick);
    Show();
    // A right click asks for the shell's menu and launches nothing by itself, so the case ends
    // with the path that menu was given.
    if (c.rightClick) {
      ASSERT_EQ(fake.menus.shellMenus.size(), 1u);
      EXPECT_EQ(fake.menus.shellMenus[0].path, c.file);
      continue;
    }
    // Show only prepares the launch; NeemActie carries it out, and only then is there something in
    // the fake shell to check.
    NeemActie(*t, 1, 0, 0, action_shift::Direct);
    ASSERT_EQ(Executed().size(), 1u) << c.file;
    EXPECT_EQ(Executed()[0].file, c.file);
  }
  // The same folder as a cascade of the bar shown as a menu.
  t->CurrentBar = 1;
  BuildPopup(*t, popup_kind::Bar);
  LeesMenu(*t, 1);
  const int docs = Find("Docs");
  cP_InitPopupMenu(*t, docs);
  // The search is kept to the children of docs, since the bar's menu holds other entries as well.
  const int old = Find("Old.m3u set", docs);
  cP_InitPopupMenu(*t, old);
  EXPECT_EQ(Captions(old).size(), 3u);
}

TEST_F(FolderMenuTest, CascadesFillOnceWhenTheyOpenAndAnUnlistableFolderCountsNothing) {
  fake.PutFile("C:\\Other\\inside.txt", "");
  Build();
  const int dir = Find("Dir"), gone = Find("Gone");
  cP_InitPopupMenu(*t, dir);
  // Opened a second time on purpose: a cascade filled again would list its files twice.
  cP_InitPopupMenu(*t, dir);
  // MakeFolder leaves a keep.txt in the folders it makes, which is the second file counted here.
  EXPECT_EQ(Captions(dir), (std::vector<std::string>{">> Open << - (2)", "-", "inside.txt", "keep.txt"}));
  cP_InitPopupMenu(*t, gone);
  EXPECT_EQ(Captions(gone), (std::vector<std::string>{">> Open << - (0)", "-"}));
}

TEST_F(FolderMenuTest, TenThousandFilesArePagedToTheScreenWithoutLosingOne) {
  const std::string host = fake.files.HostPath("C:\\Big");
  MakeFolder("C:\\Big");
  // Written straight to the disk folder behind the fake: 9999 files, and keep.txt makes 10000. The
  // numbers start at 10000 so that the names have equal length.
  for (int i = 0; i < 9999; ++i) std::ofstream(host + "/f" + std::to_string(10000 + i) + ".txt");
  Put(1, "C:\\Big", "Big", false);
  Build();
  // 768 pixels of 20-pixel entries: 35 files, then the way on.
  const std::vector<std::string> top = Captions();
  ASSERT_EQ(top.size(), 2u + 35 + 2);
  EXPECT_EQ(top[0], ">> &Big << - (10000)");
  EXPECT_EQ(top[37], "-");
  EXPECT_EQ(top[38], ">> More >> - (9965)");
  std::set<std::string> seen;
  int page = Find(">> More >> - (9965)"), pages = 1;
  // Collects the files of the first page, leaving out its top entry and the separators. The way on
  // gets in as well and is taken out after the loop.
  for (int i = 1; i <= cP().Count(); ++i)
    if (cP().Caption(i) != "-" && cP().ItemParentIndex(i) == 0 && i > 2) seen.insert(cP().Caption(i));
  // Follows the pages as a user would: each is filled when it opens, and its own way on, if it has
  // one, leads to the next. The last page has none, which leaves next at 0 and ends the loop.
  while (page != 0) {
    ++pages;
    cP_InitPopupMenu(*t, page);
    int next = 0;
    for (int i = page + 1; i <= cP().Count(); ++i) {
      if (cP().ItemParentIndex(i) != page) continue;
      const std::string c = cP().Caption(i);
      if (c.rfind(">> More >>", 0) == 0) next = i;
      else if (c != "-") seen.insert(c);
    }
    page = next;
  }
  seen.erase(">> More >> - (9965)");
  // The set holds a name once, so a file lost between two pages would leave it short of 10000.
  EXPECT_EQ(seen.size(), 10000u);
  // The division rounds up the pages after the first: 9999 / 36 gives 277, so 278 pages in all.
  EXPECT_EQ(pages, 1 + (10000 - 36 + 35) / 36);
}

TEST_F(FolderMenuTest, APlaylistIsACascadeOfItsSortedTracksUnlessPlaylistsAreNoMenus) {
  fake.PutFile("C:\\Docs\\Songs.qpl",
               "#list\r\nC:\\Music\\b.mp3\r\n\r\n  \r\nC:\\Music\\A.mp3\r\nsub\\c.mp3\r\nC:\\Old.set\\d\r\n");
  Build();
  const int songs = Find("Songs");
  EXPECT_EQ(cP().ItemKey(songs), "Songs.qpl");
  cP_InitPopupMenu(*t, songs);
  // An entry without an extension keeps its whole name, not its folder's.
  EXPECT_EQ(Captions(songs), (std::vector<std::string>{">> &Songs << - (4)", "-", "c", "A", "b", "d"}));
  EXPECT_EQ(cP().ItemKey(Find("A", songs)), "C:\\Music\\A.mp3");
  // A relative entry lies in the playlist's own folder.
  EXPECT_EQ(cP().ItemKey(Find("c", songs)), "C:\\Docs\\sub\\c.mp3");
  t->options.PopupMenus2 = 1;
  // The option is looked at when the menu is built, so the menu has to be made again for it to
  // count.
  Build();
  EXPECT_FALSE(cP().HasChildren(Find("Songs")));
}

TEST_F(FolderMenuTest, TheChosenEntryIsLaunchedThroughTheRunSlot) {
  fake.PutFile("C:\\Docs\\a\\x.txt", "");
  fake.PutFile("C:\\Docs\\R&D.txt", "");
  // Each case lists the cascades to open, the entry to choose and what must be run. A shortcut is
  // launched as itself, not as its target, and an ampersand, which Windows menus take as an access
  // key mark, must stay in the file name. An empty folder skips the check of the start folder.
  struct Case {
    std::vector<Pick> opened;
    Pick chosen;
    std::string file, folder;
  } cases[] = {
      {{}, Entry("z.txt"), "C:\\Docs\\z.txt", "C:\\Docs"},
      {{}, Entry("A"), "C:\\Docs\\A.lnk", "C:\\Docs"},
      {{}, Entry("R&D.txt"), "C:\\Docs\\R&D.txt", "C:\\Docs"},
      {{Entry("a")}, Entry("x.txt", Entry("a")), "C:\\Docs\\a\\x.txt", "C:\\Docs\\a"},
      {{Entry("a")}, FirstChild(Entry("a")), "C:\\Docs\\a", ""},
  };
  for (const Case& c : cases) {
    fake.shell.executed.clear();
    Script(c.opened, c.chosen);
    EXPECT_EQ(Show(), FolderMenuOutcome::LaunchCurrent) << c.file;
    // An entry of the menu is no item of the bar, so it is put in the run slot and launched from
    // there like one.
    EXPECT_EQ(t->CurrentItem, t->items.RunSlot());
    NeemActie(*t, 1, 0, 0, action_shift::Direct);
    ASSERT_EQ(Executed().size(), 1u) << c.file;
    // A folder opens in the file manager, with the folder (quoted) as its parameter.
    EXPECT_TRUE(Executed()[0].file == c.file || Executed()[0].parameters.value_or("") == "\"" + c.file + "\"") << c.file;
    if (!c.folder.empty()) {
      EXPECT_EQ(Executed()[0].folder.value_or(""), c.folder);
    }
  }
}

TEST_F(FolderMenuTest, NothingChosenKeepsTheBarAndTheTopEntryOpensTheFolderItem) {
  Script({}, nullptr);
  EXPECT_EQ(Show(), FolderMenuOutcome::Done);
  const std::vector<std::string>& drawn = fake.menus.painter.drawn;
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Bold >> &Docs << - (8)"), drawn.end());  // the default, in bold
  EXPECT_TRUE(t->bar.BarShown);
  EXPECT_EQ(t->bar.PauseAfterDialog, 2);
  EXPECT_TRUE(PollOn());
  // Entry 1 stands for the folder itself, so CurrentItem stays on item 1 and the run slot is not
  // used.
  Script({}, [] { return 1; });
  EXPECT_EQ(Show(), FolderMenuOutcome::LaunchCurrent);
  EXPECT_EQ(t->CurrentItem, 1);
}

TEST_F(FolderMenuTest, TheOpenEntryOfAShortcutToAMissingFolderReportsItMissing) {
  Script({Entry("Gone")}, FirstChild(Entry("Gone")));
  EXPECT_EQ(Show(), FolderMenuOutcome::Done);
  ASSERT_EQ(Boxes().size(), 1u);
  // The message names the folder without the closing backslash that the shortcut's target has.
  EXPECT_EQ(Boxes()[0].text, "'C:\\Missing' cannot be found. ");
  EXPECT_TRUE(Executed().empty());
}

// The extra entry is a choice like a left click on the entry: the launch
// that follows hides the bar, which is not kept on show (a bar kept on show
// while hidden would keep every edge from calling a bar up).
TEST_F(FolderMenuTest, ARightClickOffersTheShellsMenuWhoseExtraEntryLaunches) {
  fake.input.cursor = {300, 400};
  for (ShellMenuChoice choice : {ShellMenuChoice::Nothing, ShellMenuChoice::Extra}) {
    SCOPED_TRACE(static_cast<int>(choice));
    fake.menus.shellMenus.clear();
    fake.menus.shellChoice = choice;
    t->bar.BarShown = false;  // as the click on the folder button left it
    Script({}, Entry("z.txt"), true);
    const FolderMenuOutcome outcome = Show();
    EXPECT_EQ(t->bar.BarShown, choice == ShellMenuChoice::Nothing);
    ASSERT_EQ(fake.menus.shellMenus.size(), 1u);
    EXPECT_EQ(fake.menus.shellMenus[0].path, "C:\\Docs\\z.txt");
    EXPECT_EQ(fake.menus.shellMenus[0].extraCaption, "z.txt");
    EXPECT_EQ(fake.input.cursor, (Point{300, 400}));  // the pointer is put back
    EXPECT_EQ(outcome, choice == ShellMenuChoice::Extra ? FolderMenuOutcome::LaunchCurrent : FolderMenuOutcome::Done);
  }
}

TEST_F(FolderMenuTest, PathsStayInMemoryWhereTheProgramFolderCannotBeWritten) {
  fake.PutFile("C:\\Tovrek\\__tvk1.tmp", "left over");
  // From here the program cannot write a file, so the chosen path has to reach the run slot
  // without one.
  fake.files.failWrites = true;
  fake.PutFile("C:\\Docs\\a\\x.txt", "");
  Script({Entry("a")}, Entry("x.txt", Entry("a")));
  EXPECT_EQ(Show(), FolderMenuOutcome::LaunchCurrent);
  EXPECT_EQ(t->items[t->items.RunSlot()].Programma, "C:\\Docs\\a\\x.txt");
  ClearClosedPopupState(*t);
  EXPECT_EQ(t->popup.PopupKind, popup_kind::None);
  // Closing also clears away the temporary file that was there before, and no menu may be left
  // undestroyed.
  EXPECT_FALSE(fake.files.Exists("C:\\Tovrek\\__tvk1.tmp"));
  EXPECT_EQ(fake.menus.LiveCount(), 0);
}

TEST_F(FolderMenuTest, TheMenuIsPlacedBesideTheButtonOnTheBarsInnerSide) {
  t->core.TwipsPerPixel = 15;
  // In twips: at 15 to the pixel the bar is 3000 / 15 = 200 wide and 660 / 15 = 44 high, and the
  // button starts at 150 / 15 = 10. The expected points use these sizes from a corner at 100, 200
  // and lie 4 pixels past the button's start, hence the 14.
  t->geometry.BarRect = {0, 0, 3000, 660};
  // ButtonStart is indexed by slot, so it needs one place more than the last slot's number.
  t->items.ButtonStart.assign(static_cast<size_t>(t->items.LastSlot()) + 1, 0);
  t->items.ButtonStart[1] = 150;
  // Bar 1 adds the height of 44 and bar 8 the width of 200, to put the menu beyond the bar; bars 4
  // and 5 add nothing across, and bar 0 uses the bare corner.
  struct Case {
    int bar;
    Point at;
  } cases[] = {{1, {100 + 14, 200 + 44}}, {4, {100, 200 + 14}}, {5, {100 + 14, 200}}, {8, {100 + 200, 200 + 14}},
               {0, {100, 200}}};
  for (const Case& c : cases) {
    t->CurrentBar = c.bar;
    Build();
    ShowBarPopup(*t);
    ASSERT_FALSE(fake.menus.tracks.empty());
    EXPECT_EQ(fake.menus.tracks.back().at, c.at) << c.bar;
  }
  t->core.OsKind = 2;  // NT 4: at the pointer
  fake.input.cursor = {5, 6};
  Build();
  ShowBarPopup(*t);
  EXPECT_EQ(fake.menus.tracks.back().at, (Point{5, 6}));
}

}  // namespace
}  // namespace tovrek

namespace tovrek {
namespace {

// Without the C:\Docs tree of the other fixture, so the icons asked for belong to the folder the
// test makes.
class FolderIconsTest : public ::testing::Test, public MenuFixture {};

TEST_F(FolderIconsTest, FilesAskTheShellOncePerKindAndProgramsAndShortcutsForTheirOwn) {
  for (const char* name : {"a.txt", "b.txt", "c.TXT", "d.doc", "tool.exe", "go.lnk"})
    fake.PutFile(std::string("C:\\Many\\") + name, "");
  MakeFolder("C:\\Many\\x");
  MakeFolder("C:\\Many\\y");
  Put(1, "C:\\Many", "Many", false);
  // Keeps go.lnk a plain file, so that its icon is asked for under its own path.
  t->options.PopupMenus1 = 1;
  t->CurrentItem = 1;
  // Only what building the menu asks for may be counted.
  fake.graphics.requests.clear();
  BuildPopup(*t, popup_kind::Folder);
  const std::vector<std::string>& asked = fake.graphics.requests;
  // Counts by the start of the request, so whatever follows the name in it does not matter.
  auto count = [&](const std::string& prefix) {
    return std::count_if(asked.begin(), asked.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("FileKindIcon x.txt"), 1);
  EXPECT_EQ(count("FileKindIcon x.doc"), 1);
  EXPECT_EQ(count("FileIcon C:\\Many\\x"), 1);  // one folder icon for both folders
  EXPECT_EQ(count("FileIcon C:\\Many\\y"), 0);
  EXPECT_EQ(count("ExtractIconFrom C:\\Many\\tool.exe"), 1);
  EXPECT_EQ(count("ExtractIconFrom C:\\Many\\go.lnk"), 1);
  // Sharing has to reach the menu too: both entries point to the same icon.
  EXPECT_EQ(cP().IconIndex(Find("a.txt")), cP().IconIndex(Find("c.TXT")));
}

}  // namespace
}  // namespace tovrek
