/*
 * Checks the file browser from two sides: BrowserRules calls the plain functions for paths, values
 * and names directly, and FileBrowser drives the whole form over the fake platform. There a test
 * fills a BrowseRequest, and RunBrowse hands the form to a callback that clicks, types and
 * presses. The form is read inside the callback; the answer, the options and the fake's files are
 * read after it. EditState runs through the playlist tests: 0 is no editor, 1 a playlist open, 2
 * the naming of a new one, 3 the adding of files.
 */
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "dialogs/browser_rules.h"

namespace tovrek {
namespace {

TEST(BrowserRules, PathsAreJoinedWithOneBackslash) {
  struct Case {
    const char *folder, *file, *joined, *result, *folderResult;
  } cases[] = {
      {"C:\\Music", "a.mp3", "C:\\Music\\a.mp3", "C:\\Music\\a.mp3", "C:\\Music"},
      {"C:\\", "a.mp3", "C:\\a.mp3", "C:\\a.mp3", "C:\\"},
      {"C:\\Music\\", "", "C:\\Music\\", "C:\\Music", "C:\\Music"},
      {"C:\\", "", "C:\\", "C:\\", "C:\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinSelection(c.folder, c.file), c.joined) << c.folder << " " << c.file;
    EXPECT_EQ(SelectionForResult(c.folder, c.file), c.result) << c.folder << " " << c.file;
    EXPECT_EQ(FolderForResult(c.folder), c.folderResult) << c.folder;
  }
}

// The values skip 3 and 7, so position and value agree only up to 2: position 3 stands for 4 and
// position 8 for 10. A value that has no position falls back to position 0.
TEST(BrowserRules, FramePositionsMapToEdgeValuesAndBack) {
  const int values[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
  for (int p = 0; p < 9; ++p) {
    EXPECT_EQ(FrameValueOfPosition(p), values[p]) << p;
    EXPECT_EQ(PositionOfFrameValue(values[p]), p) << p;
  }
  EXPECT_EQ(FrameValueOfPosition(4), 5);
  EXPECT_EQ(PositionOfFrameValue(3), 0);  // no position gives 3
}

// A number is read from the front of the text, its sign is dropped and it is capped at 100: 250
// gives 100, -30 gives 30, 55x gives 55, and text without a number gives 0. A playlist name is
// trimmed and gets .qpl only if it has no extension. An empty result means the name is refused, as
// for a leading dot, a colon or a backslash.
TEST(BrowserRules, TransparencyAndNewPlaylistNames) {
  const std::pair<const char*, int> trans[] = {{"250", 100}, {"-30", 30}, {"55x", 55}, {"abc", 0}, {"100", 100}};
  for (const auto& [text, value] : trans) EXPECT_EQ(TransparencyFromText(text), value) << text;
  const std::pair<const char*, const char*> names[] = {
      {"mix", "mix.qpl"}, {"old.m3u", "old.m3u"}, {" A.QPL ", "A.QPL"}, {"", ""}, {".hidden", ""}, {"a:b", ""}, {"x\\y", ""}};
  for (const auto& [typed, name] : names) EXPECT_EQ(NewPlaylistFileName(typed), name) << typed;
}

// The kind matters within mode 1: kinds 1, 2 and -1 share an anchor, 4 has its own, and 0 leads to
// another page. Mode 7 has no topic and must give empty strings, not null pointers, which
// EXPECT_STREQ would tell apart.
TEST(BrowserRules, HelpPagePerMode) {
  struct Case {
    const char* mode;
    int kind;
    const char *page, *anchor;
  } cases[] = {{"-1", 0, "002", "#009"}, {"1", 1, "002", "#008"}, {"1", 2, "002", "#008"}, {"1", -1, "002", "#008"},
               {"1", 4, "002", "#007"},  {"1", 0, "001", "#005"}, {"2", 0, "001", "#006"},  {"3", 0, "001", "#008"},
               {"4", 3, "004", "#001"},  {"5", 0, "001", "#007"}, {"6", 0, "001", "#007"},  {"10", 0, "002", "#011"},
               {"7", 5, "", ""}};
  for (const Case& c : cases) {
    const HelpTopic h = BrowserHelp(c.mode, c.kind);
    EXPECT_STREQ(h.page, c.page) << c.mode << " " << c.kind;
    EXPECT_STREQ(h.anchor, c.anchor) << c.mode << " " << c.kind;
  }
}

// Joins the test framework's fixture with BrowserFixture, which brings the helpers used below,
// such as RunBrowse, ClickFile and Press. The framework makes a new object for each test, so
// changes to the options or the fake's files do not carry over.
class FileBrowser : public ::testing::Test, public BrowserFixture {};

// What OK gives in each mode, from the same clicks: the folder C:\Music,
// then (where a file is wanted) one of its files.
TEST_F(FileBrowser, ModesGiveTheirResults) {
  struct Case {
    const char* mode;
    const char* file;  // "" clicks no file
    bool chosen;
    const char* selection;
    const char* folder;
  } cases[] = {
      {"1", "tool.exe", true, "C:\\Apps\\tool.exe", "C:\\Apps"},
      {"2", "tool.exe", true, "C:\\Apps\\tool.exe", "C:\\Apps"},
      {"2", "", false, "C:\\Apps", "C:\\Apps"},    // only a folder: the browser stays open, then is closed
      {"-1", "", false, "C:\\Apps", "C:\\Apps"},
      {"-1", "run.bat", true, "C:\\Apps\\run.bat", "C:\\Apps"},
      {"3", "", true, "C:\\Apps", "C:\\Apps"},
      {"10", "", false, "C:\\Apps", "C:\\Apps"},  // OK stays disabled without a file
  };
  for (const Case& c : cases) {
    BrowseRequest r;
    r.mode = c.mode;
    r.start = "C:\\Apps\\";
    bool stayedOpen = false;
    const BrowseAnswer a = RunBrowse(r, [&](FrmBladeren& b) {
      if (*c.file) ClickFile(b, c.file);
      // OK is pressed only where a user could press it; mode 10 without a file leaves it disabled,
      // and the browser then has to stay open.
      if (b("CmdOK").enabled) Press(b, "CmdOK");
      // Read here because the form is at hand only inside the callback. It must come out as the
      // opposite of chosen: an accepted OK unloads the form, a refused one leaves it open.
      stayedOpen = !b.IsUnloaded();
    });
    EXPECT_EQ(a.chosen, c.chosen) << c.mode << " " << c.file;
    // The selection counts only for a chosen answer. The folder is checked for every case, because
    // the answer carries it even when the browser was closed without a choice.
    if (c.chosen) {
      EXPECT_EQ(a.selection, c.selection) << c.mode << " " << c.file;
    }
    EXPECT_EQ(a.folder, c.folder) << c.mode;
    EXPECT_EQ(stayedOpen, !c.chosen) << c.mode << " " << c.file;
  }
}

// Every mode says in its title what it asks for, and each box it shows has
// a caption.
TEST_F(FileBrowser, EachModeHasATitleAndItsBoxesHaveCaptions) {
  const struct {
    const char* mode;
    int16_t title;
  } cases[] = {{browse_mode::Program, 242}, {browse_mode::Sound, 331}, {browse_mode::Icon, 332},
               {browse_mode::SpacerIcon, 332}, {browse_mode::Folder, 333}};
  for (const auto& c : cases) {
    BrowseRequest r;
    r.mode = c.mode;
    r.start = "C:\\Apps\\";
    RunBrowse(r, [&](FrmBladeren& b) {
      EXPECT_EQ(b.caption, t->Text(c.title)) << c.mode;
      for (const auto& control : b.Controls()) {
        // Boxes hidden in a mode may go without a caption; only those the user sees are held to
        // the rule.
        if (control->kind == ControlKind::CheckBox && b.ShownToUser(*control)) {
          EXPECT_NE(control->caption, "") << c.mode << " " << control->name;
        }
      }
      b.QueryClose();
    });
  }
  // The title check above would also pass with both sides empty, so the text itself must be there
  // too.
  EXPECT_NE(t->Text(331), "");
  EXPECT_NE(t->Text(334), "");
}

TEST_F(FileBrowser, SpacerIconModeCarriesTheIconIndexInTheTag) {
  // Three icons make 2 the last valid index, so a picker that began at the first icon would be
  // noticed.
  fake.graphics.iconCounts["C:\\Apps\\tool.exe"] = 3;
  BrowseRequest r;
  r.mode = browse_mode::SpacerIcon;
  r.start = "C:\\Apps\\tool.exe";
  r.startIconIndex = 2;
  std::string tag;
  // The tag is copied out in the callback, after OK has set it: it carries the chosen icon index
  // as text.
  RunBrowse(r, [&](FrmBladeren& b) {
    EXPECT_EQ(b.IconIndex(), 2);  // the picker starts at the caller's index
    Press(b, "CmdOK");
    tag = b.formTag;
  });
  EXPECT_EQ(tag, "2");
  // OK without a file empties the selection and says so in the tag.
  r.start = "C:\\Apps\\";
  // The request still holds startIconIndex 2, so the -1 comes from the lack of a file and not from
  // the index asked for.
  RunBrowse(r, [&](FrmBladeren& b) {
    Press(b, "CmdOK");
    tag = b.formTag;
    EXPECT_EQ(b.Selection(), "");
  });
  EXPECT_EQ(tag, "-1");
}

TEST_F(FileBrowser, IconPickerCountsStepsAndFallsBack) {
  fake.graphics.iconCounts["C:\\Apps\\tool.exe"] = 3;
  fake.graphics.noIcon.insert("C:\\Apps\\run.bat");
  fake.PutFile("C:\\Apps\\empty.dll", "x");
  // A file that exists but holds no icons: the scroll bar has nothing to step through and must be
  // disabled when it is clicked.
  fake.graphics.iconCounts["C:\\Apps\\empty.dll"] = 0;
  BrowseRequest r;
  r.mode = browse_mode::Icon;
  r.start = "C:\\Apps\\tool.exe";
  r.pattern = "*.*";
  RunBrowse(r, [&](FrmBladeren& b) {
    EXPECT_EQ(b("LblSelecteerIcoon").caption, " Icon 1 of 3. (Index = 0)");
    EXPECT_TRUE(b("HScrollScrollen").enabled);
    // The bar runs from 0 to the count less one, so three icons give a maximum of 2. The label
    // counts from 1 and shows the index beside it: index 2 reads as icon 3 of 3.
    EXPECT_EQ(b("HScrollScrollen").maximum, 2);
    // Setting the value does not stand for the whole scroll, so the test calls the change handler
    // itself; the index, the preview and the label are checked after it.
    b("HScrollScrollen").value = 2;
    b("HScrollScrollen").onChange();
    EXPECT_EQ(b.IconIndex(), 2);
    EXPECT_EQ(b.previewShown, "icon 2");
    EXPECT_EQ(b("LblSelecteerIcoon").caption, " Icon 3 of 3. (Index = 2)");
    ClickFile(b, "empty.dll");
    EXPECT_FALSE(b("HScrollScrollen").enabled);
    Press(b, "CmdOK");
  });
}

TEST_F(FileBrowser, EnterInTheSelectionBoxOpensATypedFolder) {
  BrowseRequest r;
  r.mode = browse_mode::Program;
  r.start = "C:\\Apps\\tool.exe";
  RunBrowse(r, [&](FrmBladeren& b) {
    b("TxtSelectie").text = "C:\\Music\\Sub";
    // Enter makes the browser read the box. A folder is opened, and both the folder and its label
    // have to follow; the text is not taken as a file name.
    Enter(b("TxtSelectie"));
    EXPECT_EQ(b.Folder(), "C:\\Music\\Sub");
    EXPECT_EQ(b("LblMap").caption, "C:\\Music\\Sub");
    // A text that is no folder puts the lists' own selection back.
    b.pattern = "*.mp3";
    // The list is read again with the new pattern so that d.mp3 is there to click. It becomes the
    // selection that the nonsense text below must not disturb.
    b.RefreshFiles();
    ClickFile(b, "d.mp3");
    b("TxtSelectie").text = "nonsense";
    Enter(b("TxtSelectie"));
    EXPECT_EQ(b.Folder(), "C:\\Music\\Sub");
    EXPECT_EQ(b.Selection(), "C:\\Music\\Sub\\d.mp3");
    // A drive letter alone goes to the root; ".." goes up again.
    b("TxtSelectie").text = "c:";
    Enter(b("TxtSelectie"));
    // The drive letter stays in the case it was typed in; only the backslash of the root is added.
    EXPECT_EQ(b.Folder(), "c:\\");
  });
}

// The folder, the drive box and the file list have to move together. If one of them kept to the
// start path, the user would see files of one folder under the name of another, so all three are
// checked against the root of C:.
TEST_F(FileBrowser, AFolderThatCannotBeEnteredFallsBackToTheProgramDrive) {
  BrowseRequest r;
  r.mode = browse_mode::Program;
  r.start = "Q:\\Gone\\x.exe";
  RunBrowse(r, [&](FrmBladeren& b) {
    EXPECT_EQ(b.Folder(), "C:\\");
    EXPECT_EQ(b("Drivelijst").text, "c:");
    EXPECT_EQ(b.FileList().list, std::vector<std::string>{"root.exe"});
  });
}

TEST_F(FileBrowser, FileKindOptionsSwitchThePatternAndKeepTheFile) {
  BrowseRequest r;
  r.mode = browse_mode::ShutDownProgram;
  r.start = "C:\\Music\\notes.txt";  // not a usual program: the browser starts on all files
  RunBrowse(r, [&](FrmBladeren& b) {
    // Option 1 shows all files and option 0 the usual programs. The start file is a text file,
    // which option 0 would not list, so option 1 has to be on from the beginning.
    EXPECT_EQ(b("OptFileKeuze", 1).value, 1);
    EXPECT_EQ(b.SelectedFile(), "notes.txt");
    EXPECT_TRUE(b("CmdGeenProgrammma").enabled);
    b.SelectOption(b("OptFileKeuze", 0));
    Press(b, "OptFileKeuze", 0);
    // C:\Music holds no program, so the list goes empty and OK is disabled. The browser still has
    // to remember notes.txt: switching back selects it again and enables OK without another click.
    EXPECT_TRUE(b.FileList().list.empty());
    EXPECT_FALSE(b("CmdOK").enabled);
    b.SelectOption(b("OptFileKeuze", 1));
    Press(b, "OptFileKeuze", 1);
    EXPECT_EQ(b.SelectedFile(), "notes.txt");
    EXPECT_TRUE(b("CmdOK").enabled);
    Press(b, "CmdGeenProgrammma");
  });
}

// The close box is Cancel in every mode, also with the playlist editor open.
TEST_F(FileBrowser, CloseBoxCancelsInEveryState) {
  // Each number is the EditState to be reached before the close box is used. The steps build on
  // each other: 1 opens the playlists, 2 and 3 also click list.qpl, then 2 starts a new playlist
  // and 3 starts adding files.
  for (int state = 0; state <= 3; ++state) {
    BrowseRequest r;
    r.mode = browse_mode::Music;
    r.start = "C:\\Music\\a.mp3";
    // Outside the range of states, so a callback that never ran fails the check below. That check
    // also keeps the loop honest: without it, a press that did nothing would test state 0 four
    // times.
    int reached = -1;
    const BrowseAnswer a = RunBrowse(r, [&](FrmBladeren& b) {
      if (state >= 1) Press(b, "CmdSpeellijsten");
      if (state >= 2) ClickFile(b, "list.qpl");
      if (state == 2) Press(b, "CmdBewerken", 1);
      if (state == 3) Press(b, "CmdToevoegen");
      reached = b.EditState();
      b.QueryClose();
      EXPECT_TRUE(b.IsUnloaded()) << state;
    });
    EXPECT_EQ(reached, state);
    EXPECT_FALSE(a.chosen) << state;
    EXPECT_EQ(t->options.MuziekSelectie, "");
  }
}

TEST_F(FileBrowser, MusicModeStoresItsBoxes) {
  t->options.MuziekSelectie = "C:\\Music\\b.wav";
  // ShowMusicBrowser makes its own request and copies the result into the options, so RunBrowse is
  // not used. The script is registered under the form's name and runs when that form is shown.
  fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    auto& b = static_cast<FrmBladeren&>(form);
    EXPECT_EQ(b.caption, "Choose music");
    EXPECT_EQ(b.SelectedFile(), "b.wav");
    b("ChkMuziekStart").value = 1;
    b("ChkMuziekRandom").value = 1;
    // The browser starts on b.wav from the options, so moving to c.mid shows that the stored
    // selection is really replaced.
    ClickFile(b, "c.mid");
    Press(b, "CmdOK");
  };
  EXPECT_TRUE(ShowMusicBrowser(*t));
  EXPECT_EQ(t->options.MuziekSelectie, "C:\\Music\\c.mid");
  EXPECT_EQ(t->options.MuziekStart, 1);
  EXPECT_EQ(t->options.MuziekRandom, 1);
}

TEST_F(FileBrowser, NewPlaylistNames) {
  struct Case {
    const char* typed;
    const char* file;
    const char* content;  // what the file holds afterwards
    size_t entries;       // in the editor
  } cases[] = {{"mix", "C:\\Music\\mix.qpl", "", 0}, {"old.m3u", "C:\\Music\\old.m3u", "C:\\Music\\a.mp3\r\n#comment\r\n", 2}};
  for (const Case& c : cases) {
    BrowseRequest r;
    r.mode = browse_mode::Music;
    r.start = "C:\\Music\\a.mp3";
    RunBrowse(r, [&](FrmBladeren& b) {
      Press(b, "CmdSpeellijsten");
      Press(b, "CmdBewerken", 1);
      EXPECT_EQ(b.EditState(), 2);
      EXPECT_TRUE(b("CmdOK").enabled);
      // A leading dot makes NewPlaylistFileName give an empty name, so OK has to leave the browser
      // asking for one.
      b("TxtSelectie").text = ".x";
      Press(b, "CmdOK");
      EXPECT_EQ(b.EditState(), 2);  // refused: focus goes back to the box
      b("TxtSelectie").text = c.typed;
      // Enter in the box accepts the name as OK does and moves on from naming to editing, state 2
      // to state 1.
      Enter(b("TxtSelectie"));
      EXPECT_EQ(b.EditState(), 1);
      EXPECT_EQ(b.EditedPlaylist(), c.file);
      EXPECT_EQ(b("LijstMuziek").list.size(), c.entries);
      EXPECT_TRUE(b("CmdBewerken", 1).enabled);
      b.QueryClose();
    });
    EXPECT_EQ(fake.FileContent(c.file), c.content) << c.typed;
  }
}

// The buttons right of the lists take the room their captions need, with
// the button's edges: a longer caption (or a font that grows more than the
// DPI) widens the column and the form, the playlist editor beside it moves
// along and nothing overlaps; captions that fit leave the layout alone.
TEST_F(FileBrowser, TheButtonColumnHoldsItsLongestCaption) {
  // The comparisons are strict, so controls that only touch do not overlap: one from 0 to 10 and
  // one starting at 10 are fine.
  const auto overlap = [](const Bounds& a, const Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  // With 0 a caption asks for no extra room and the usual layout must stay; with 150 the captions
  // outgrow their buttons.
  for (const int twipsPerCharacter : {0, 150}) {
    SCOPED_TRACE("twips a character " + std::to_string(twipsPerCharacter));
    fake.forms.captionTwipsPerCharacter = twipsPerCharacter;
    BrowseRequest r;
    r.mode = browse_mode::Music;
    r.start = "C:\\Music\\list.qpl";
    int usualWidth = 0;
    RunBrowse(r, [&](FrmBladeren& b) {
      // The width with the playlist editor open and nothing widened: that of a newly made form,
      // plus the editor's list, plus a gap of 100 twips.
      usualWidth = FrmBladeren(*t).width + b("LijstMuziek").bounds.width + 100;
      const Control& ok = b("CmdOK");
      for (const char* name : {"CmdOK", "CmdAnnuleer", "CmdSpeellijsten"}) {
        const Control& c = b(name);
        // The buttons share one width, set by the longest caption. At 150 twips a character and
        // 120 for the edges, a caption of ten characters needs at least 10 * 150 + 120 = 1620.
        EXPECT_EQ(c.bounds.width, ok.bounds.width) << name;
        if (twipsPerCharacter > 0) {
          EXPECT_GE(c.bounds.width, static_cast<int>(c.caption.size()) * 150 + 120) << name;
        }
      }
      for (const auto& c : b.Controls()) {
        // Buttons of the column are known by sharing the left edge of OK. Each is compared with
        // every other visible control, not just its neighbours, so a list pushed under the column
        // is found too.
        if (!c->visible || c->kind != ControlKind::CommandButton || c->bounds.left != ok.bounds.left) continue;
        for (const auto& o : b.Controls()) {
          if (o.get() != c.get() && o->visible) {
            EXPECT_FALSE(overlap(c->bounds, o->bounds)) << c->name << " " << o->name;
          }
        }
      }
      EXPECT_LE(b("LijstMuziek").bounds.left + b("LijstMuziek").bounds.width, b.width);
      if (twipsPerCharacter == 0) {
        EXPECT_EQ(b.width, usualWidth);
      } else {
        EXPECT_GT(b.width, usualWidth);
      }
    });
  }
}

TEST_F(FileBrowser, EditorStatesAddRemoveSaveAndBack) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\list.qpl";
  RunBrowse(r, [&](FrmBladeren& b) {
    // A playlist selection opens the editor on it at once.
    EXPECT_EQ(b.EditState(), 1);
    EXPECT_EQ(b.EditedPlaylist(), "C:\\Music\\list.qpl");
    EXPECT_EQ(b.EditedPlaylistName(), "list");
    EXPECT_EQ(b("LblMuzieklijst").caption, "Playlist: list (1)");
    // In state 1 the file list shows playlists only; in state 3 it shows the music files to add.
    // The two states use different list controls, which ActiveFileList tells apart: 0 is the usual
    // one, 1 the multi-select one.
    EXPECT_EQ(b.FileList().list, (std::vector<std::string>{"list.qpl", "old.m3u"}));
    EXPECT_FALSE(b("CmdOK").enabled);
    EXPECT_TRUE(b("CmdTerug").enabled) << "back must close the editor";
    Press(b, "CmdToevoegen");
    EXPECT_EQ(b.EditState(), 3);
    EXPECT_EQ(b.ActiveFileList(), 1);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(b("CmdSelecteer", i).visible);
      EXPECT_TRUE(b("CmdSelecteer", i).enabled) << "select none and select all must take clicks";
    }
    EXPECT_TRUE(b("CmdTerug").enabled);
    EXPECT_EQ(b.FileList().list, (std::vector<std::string>{"a.mp3", "b.wav", "c.mid"}));
    // The same button opens the file list on its first press and adds the selection on the next,
    // so it has to stay disabled until something is selected.
    EXPECT_FALSE(b("CmdToevoegen").enabled);
    Press(b, "CmdSelecteer", 1);
    EXPECT_TRUE(b("CmdToevoegen").enabled);
    Press(b, "CmdToevoegen");
    // One entry and the three added files make four; files are added without a look at what the
    // playlist already holds.
    EXPECT_EQ(b("LblMuzieklijst").caption, "Playlist: list (4)");
    EXPECT_EQ(b("LijstMuziek").list.back(), "C:\\Music\\c.mid");
    EXPECT_TRUE(b("CmdBewaren").enabled);
    // Removing the first entry, then back: asked whether to save (Yes).
    b("LijstMuziek").selected = {true, false, false, false};
    Press(b, "LijstMuziek");
    Press(b, "CmdVerwijderen", 0);
    EXPECT_EQ(b("LblMuzieklijst").caption, "Playlist: list (3)");
    // The answer is queued before the press, because the box is shown and answered while Press
    // runs.
    fake.boxes.answers.push_back(BoxAnswer::Yes);
    Press(b, "CmdTerug");
    EXPECT_EQ(b.EditState(), 1);
    EXPECT_EQ(b.ActiveFileList(), 0);
    EXPECT_EQ(fake.boxes.shown.back().text, "Do you want to save the changes?");
    EXPECT_EQ(b("LijstMuziek").list.size(), 3u);  // loaded again from the saved file
    // Nothing has changed since the save, so this second step back closes the editor instead of
    // only leaving the adding of files. The browser returns to its first layout and media pattern.
    Press(b, "CmdTerug");
    EXPECT_EQ(b.EditState(), 0);
    EXPECT_FALSE(b("LijstMuziek").visible);
    EXPECT_TRUE(b("CmdSpeellijsten").visible);
    EXPECT_EQ(b.pattern, kMediaPattern);
    b.QueryClose();
  });
  // The file is the proof that Yes saved: the first of four entries is gone, and each line, the
  // last one too, ends in CR LF.
  EXPECT_EQ(fake.FileContent("C:\\Music\\list.qpl"), "C:\\Music\\a.mp3\r\nC:\\Music\\b.wav\r\nC:\\Music\\c.mid\r\n");
}

// Selected files dragged from the multi-select list onto the playlist are
// added as the add button adds them; a drag from the other lists adds
// nothing, and neither does one before the files are on show.
TEST_F(FileBrowser, FilesDraggedFromTheMultiSelectListOntoThePlaylistAreAdded) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\list.qpl";
  RunBrowse(r, [&](FrmBladeren& b) {
    Control& playlist = b("LijstMuziek");
    Control& files = b("Bestandlijst", 1);
    // Calling an empty handler would throw, so the test stops here if none is set.
    ASSERT_TRUE(playlist.onDragDrop);
    EXPECT_TRUE(files.dragSource);
    EXPECT_FALSE(b("Bestandlijst", 0).dragSource);
    playlist.onDragDrop(files);  // state 1: the multi-select list is not on show
    EXPECT_EQ(playlist.list.size(), 1u);
    Press(b, "CmdToevoegen");
    // The files are a.mp3, b.wav and c.mid, so the first and the last are picked. The selection is
    // made before the drags from the other lists: those must add nothing even though there is
    // something to add.
    files.selected = {true, false, true};
    playlist.onDragDrop(b("Bestandlijst", 0));
    playlist.onDragDrop(b("Directorylijst"));
    EXPECT_EQ(playlist.list.size(), 1u);
    playlist.onDragDrop(files);
    // The first entry was in the playlist before the drag; the comparison starts after it.
    EXPECT_EQ(std::vector<std::string>(playlist.list.begin() + 1, playlist.list.end()),
              (std::vector<std::string>{"C:\\Music\\a.mp3", "C:\\Music\\c.mid"}));
    EXPECT_EQ(b("LblMuzieklijst").caption, "Playlist: list (3)");
    EXPECT_TRUE(b("CmdBewaren").enabled);
    // The added files are unsaved, so closing asks whether to keep them.
    fake.boxes.answers.push_back(BoxAnswer::No);
    b.QueryClose();
  });
}

TEST_F(FileBrowser, APlaylistThatCannotBeSavedIsReportedAndKept) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\old.m3u";
  RunBrowse(r, [&](FrmBladeren& b) {
    b("LijstMuziek").listIndex = 0;
    Press(b, "LijstMuziek");
    Press(b, "CmdVerwijderen", 0);
    fake.files.failWrites = true;
    Press(b, "CmdBewaren");
    // Saving stays possible after the failure, so the change is not lost and the user can try
    // again.
    EXPECT_TRUE(b("CmdBewaren").enabled);
    EXPECT_EQ(fake.boxes.shown.back().icon, BoxIcon::Error);
    // Writes work again before the browser closes, so the unchanged file below is due to the
    // answer No and not to the failing disk.
    fake.files.failWrites = false;
    fake.boxes.answers.push_back(BoxAnswer::No);
    b.QueryClose();
  });
  EXPECT_EQ(fake.FileContent("C:\\Music\\old.m3u"), "C:\\Music\\a.mp3\r\n#comment\r\n");
}

TEST_F(FileBrowser, DeletingAPlaylistAsksWithNoAsDefault) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\old.m3u";
  RunBrowse(r, [&](FrmBladeren& b) {
    fake.boxes.answers.push_back(BoxAnswer::No);
    Press(b, "CmdVerwijderen", 1);
    EXPECT_EQ(fake.boxes.shown.back().text, "'Playlist: old' will be deleted. Are you sure? ");
    // The second button is No, so that a hasty Enter does not delete the playlist.
    EXPECT_EQ(fake.boxes.shown.back().defaultButton, BoxDefault::Second);
    EXPECT_TRUE(fake.files.Exists("C:\\Music\\old.m3u"));
    // No answer is queued this time; the box then lets the deletion go on, and the file, its list
    // entry and the editor's caption must go together.
    Press(b, "CmdVerwijderen", 1);
    EXPECT_FALSE(fake.files.Exists("C:\\Music\\old.m3u"));
    EXPECT_EQ(b.FileList().list, std::vector<std::string>{"list.qpl"});
    EXPECT_EQ(b("LblMuzieklijst").caption, "");
  });
}

TEST_F(FileBrowser, EditingInNotepadWaitsAndReloads) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\old.m3u";
  RunBrowse(r, [&](FrmBladeren& b) {
    fake.windows.foreground = 600;  // the browser
    Press(b, "CmdBewerken", 0);
    // Notepad would open behind a topmost browser while the program waits for it, so the browser
    // has to give up that place first.
    EXPECT_TRUE(fake.log.Contains("SetZOrder 600 notopmost")) << "the browser stays above Notepad";
    ASSERT_EQ(fake.shell.executed.size(), 1u);
    EXPECT_EQ(fake.shell.executed[0].file, "Notepad.exe");
    // The path is quoted so that one with spaces reaches Notepad as a single file name.
    EXPECT_EQ(fake.shell.executed[0].parameters.value_or(""), "\"C:\\Music\\old.m3u\"");
    EXPECT_EQ(b.EditedPlaylist(), "C:\\Music\\old.m3u");
    EXPECT_EQ(t->launch.BarInactive, 0);
  });
}

TEST_F(FileBrowser, TransparencyFrameAndSoundSwitch) {
  BrowseRequest r;
  r.mode = browse_mode::Sound;
  r.start = "C:\\Music\\a.mp3";
  RunBrowse(r, [&](FrmBladeren& b) {
    b.pictureKind = 1;
    b("TxtTrans").text = "250";
    b("TxtTrans").onChange();
    // The corrected value goes back into the box and on to the scroll bar and the options, so the
    // three cannot drift apart: 250 becomes 100 in each.
    EXPECT_EQ(b("TxtTrans").text, "100");
    EXPECT_EQ(b("HScrollIndex").value, 100);
    EXPECT_EQ(t->options.Trans, 100);
    EXPECT_TRUE(fake.log.Contains("SetLayeredAlpha"));
    Control& combo = b("CmbKnopkader", 0);
    // The options keep the edge value, not the place in the list: index 4 is stored as 5, as
    // FrameValueOfPosition maps it.
    combo.listIndex = 4;
    combo.onClick();
    EXPECT_EQ(t->options.Knopkader, 5);
    b("ChkGeenGeluid").value = 1;
    Press(b, "ChkGeenGeluid");
    EXPECT_EQ(t->options.GeenGeluid, 1);
    b.QueryClose();
  });
  // The browser was closed, not confirmed with OK, and the options file must exist all the same:
  // these settings do not wait for an answer.
  EXPECT_TRUE(fake.files.Exists(t->options.OptionsFile));
}

// The browser comes forward when it opens; with Focus1 on it is not made
// topmost.
TEST_F(FileBrowser, ComesToTheFrontWhenItOpens) {
  fake.forms.shownWindow = 301;
  fake.windows.shown.insert(301);
  t->options.Focus1 = 1;
  // Calls logged while the fixture was set up must not count as the browser's own.
  fake.log.calls.clear();
  BrowseRequest r;
  r.mode = "1";
  r.start = "C:\\Apps\\";
  // The callback is empty because coming to the front belongs to opening the form, not to anything
  // done in it.
  RunBrowse(r, [](FrmBladeren&) {});
  EXPECT_FALSE(fake.log.Contains("SetZOrder 301 topmost"));
  EXPECT_TRUE(fake.log.Contains("SetForegroundWindow 301"));
  EXPECT_EQ(t->bar.LastFrontWindow, 301u);
}

// Buttons and the playlist editor's list take the program's pointer, the
// selection box the pen, check boxes and option buttons their marks; the
// other boxes and lists keep their own.
TEST_F(FileBrowser, ControlsTakeTheProgramsPointers) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = "C:\\Music\\a.mp3";
  RunBrowse(r, [&](FrmBladeren& b) {
    EXPECT_EQ(b("CmdOK").pointer, Pointer::Program);
    EXPECT_EQ(b("LijstMuziek").pointer, Pointer::Program);
    EXPECT_EQ(b("TxtSelectie").pointer, Pointer::Pen);
    EXPECT_EQ(b("ChkGeenGeluid").pointer, Pointer::Check);
    EXPECT_EQ(b("OptFileKeuze", 0).pointer, Pointer::Option);
    // TxtTrans takes typed text like TxtSelectie but keeps its own pointer, so the pen cannot
    // simply be given to whatever is a text box.
    EXPECT_EQ(b("TxtTrans").pointer, Pointer::Own);
    EXPECT_EQ(b("Directorylijst").pointer, Pointer::Own);
    b.QueryClose();
  });
}

}  // namespace
}  // namespace tovrek
