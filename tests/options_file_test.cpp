#include <gtest/gtest.h>

#include <functional>

#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "fixture.h"
#include "store/desktop_icons.h"
#include "store/options_file.h"
#include "store/options_lines.h"

namespace tovrek {
namespace {

constexpr const char* kUserFolder = "C:\\Tovrek\\Anna (Tovrek)";
// The paths are spelled out instead of joined from kUserFolder, so a wrong join in the code under
// test cannot also be in the expected value.
constexpr const char* kOptionsFile = "C:\\Tovrek\\Anna (Tovrek)\\Tovrek.cfg";
constexpr const char* kGroupFile = "C:\\Tovrek\\Anna (Tovrek)\\Games.cfg";

// User Anna, group Games, a 1024-pixel screen at 15 twips per pixel, a CD
// drive D: found at start-up; the settings reset as before a read.
class OptionsFile : public ::testing::Test, public TovrekFixture {
 public:
  OptionsFile() {
    // Text 144 gives the word on which the default bar names are built, "Bar &1" to "Bar &8"; the
    // name tests below rely on it.
    fake.PutFile(kTestModule, SmallModule() + "144 Bar\r\n");
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.ScreenWidth = 1024;
    t->core.TwipsPerPixel = 15;
    t->core.CdDrive = "D:\\";
    t->paths.UserFolder = kUserFolder;
    t->paths.ItemsFile = std::string(kUserFolder) + "\\Games.ini";
    fake.files.CreateFolder(kUserFolder);
    // Must come last: the reset derives its values from what is set above, such as the paths of
    // both files, the CD drive, and Hoek from the screen width and twips.
    ResetOptions(*t);
  }
  // A full options file as the defaults write it, with lines 66 and 67,
  // and some lines replaced.
  void PutOptions(const std::map<int, std::string>& lines) {
    // The defaults are 65 lines, so the two added here make 67. Keys in the map are line numbers
    // counted from 1: {3, "7"} replaces all[2]. Nothing checks the range, so a key must lie from 1
    // to 67.
    std::vector<std::string> all = DefaultOptionLines(*t);
    all.push_back("0");
    all.push_back("0");
    for (const auto& [k, text] : lines) all[static_cast<size_t>(k - 1)] = text;
    fake.PutFile(kOptionsFile, JoinLines(all));
  }
  // Resets first, so that a setting the file does not give shows its reset value and not what an
  // earlier step in the test left behind.
  void Read() {
    ResetOptions(*t);
    LeesTovrek(*t);
  }
  // A read-only view for the checks; tests that change a setting go through t->options.
  const Options& o() const { return t->options; }
};

// No read is needed here, as the reset in the constructor already fills both paths. The group file
// takes its name from the items file: Games.ini gives Games.cfg.
TEST_F(OptionsFile, PathsComeFromTheUserFolderAndTheItemsFile) {
  EXPECT_EQ(o().OptionsFile, kOptionsFile);
  EXPECT_EQ(o().GroupOptionsFile, kGroupFile);
}

// A byte-order mark an editor put first is not part of line 1 (BalkIcoon).
TEST_F(OptionsFile, AByteOrderMarkIsNotPartOfTheFirstLine) {
  PutOptions({{1, "1"}});
  fake.PutFile(kOptionsFile, "\xEF\xBB\xBF" + fake.FileContent(kOptionsFile));
  // The literal is split on purpose: a hex escape takes all hex digits that follow, so "\xBF12" in
  // one piece would swallow the 12.
  fake.PutFile(kGroupFile, "\xEF\xBB\xBF" "12\r\n");
  Read();
  EXPECT_EQ(o().BalkIcoon, 1);
  EXPECT_EQ(o().Max, 12);
}

TEST_F(OptionsFile, ResetValuesBeforeARead) {
  // Two settings are made dirty first, to show that the reset clears old values, including those
  // kept per bar.
  t->options.Trans = 40;
  t->options.BarLocked[3] = 1;
  ResetOptions(*t);
  EXPECT_EQ(o().Max, 0);
  EXPECT_EQ(o().Hoek, 68);  // 1024 x 15 / 225
  EXPECT_EQ(o().CdDrive, "D:\\");
  EXPECT_EQ(o().Trans, 0);
  EXPECT_EQ(o().BarLocked[3], 0);
  EXPECT_EQ(o().IcoGrootte, 32);
  EXPECT_EQ(o().Markeerkader, 5);
}

TEST_F(OptionsFile, MissingFilesAreWrittenWithTheDefaults) {
  Read();
  const std::vector<std::string> expected = {
      "0", "0", "10", "32", "68", "0", "0", "0", "",   "",  "0", "1", "25", "0", "0", "0",  "0",
      "0", "0", "",   "1",  "0",  "0", "0", "0", "",   "",  "",  "",  "0",  "5", "0", "0",  "0",
      "",  "0", "0",  "0",  "0",  "0", "0", "0", "0",  "0", "0", "16", "0", "0", "", "0",  "0",
      "0", "0", "0",  "0",  "15", "0", "0", "",  "",   "0", "0", "",   "0", "0"};
  ASSERT_EQ(expected.size(), 65u);
  EXPECT_EQ(fake.FileContent(kOptionsFile), JoinLines(expected));
  EXPECT_EQ(fake.FileContent(kGroupFile), "10\r\n");
  // The settings keep their reset values; Max becomes 10 from the new group file.
  EXPECT_EQ(o().Max, 10);
  EXPECT_EQ(o().Hoek, 68);
  EXPECT_EQ(o().Menus0, 16);
  EXPECT_EQ(o().BarName[1], "Bar &1");
  EXPECT_EQ(o().BarName[8], "Bar &8");
}

TEST_F(OptionsFile, AMissingOptionsFileKeepsAnExistingGroupFile) {
  // The layout of a group file: Max, eight lock lines for bars 1 to 8, then one line of names,
  // each closed by "><". Two names are given here, so bar 3 keeps its default.
  const std::string group = "12\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\nTools><Games><\r\n";
  fake.PutFile(kGroupFile, group);
  Read();
  EXPECT_TRUE(fake.files.Exists(kOptionsFile));
  EXPECT_EQ(fake.FileContent(kGroupFile), group);
  EXPECT_EQ(o().Max, 12);
  EXPECT_EQ(o().BarLocked[1], 1);
  EXPECT_EQ(o().BarLocked[8], 1);
  EXPECT_EQ(o().BarName[1], "Tools");
  EXPECT_EQ(o().BarName[2], "Games");
  EXPECT_EQ(o().BarName[3], "Bar &3");
}

TEST_F(OptionsFile, AMissingGroupFileIsWrittenFromMax) {
  PutOptions({{3, "7"}});
  Read();
  EXPECT_EQ(fake.FileContent(kGroupFile), "7\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(o().Max, 7);
}

TEST_F(OptionsFile, TheGroupFileWinsOverLine3) {
  PutOptions({{3, "10"}});
  fake.PutFile(kGroupFile, "12\r\n");
  Read();
  EXPECT_EQ(o().Max, 12);
  EXPECT_EQ(fake.FileContent(kGroupFile), "12\r\n");
}

TEST_F(OptionsFile, GroupFileCorrections) {
  PutOptions({{3, "10"}});
  // The eight lock lines here are 1, empty, 300 and five zeros, so the 300 belongs to bar 3. A bad
  // line does not stop the read: the names after it still arrive.
  fake.PutFile(kGroupFile, "0\r\n1\r\n\r\n300\r\n0\r\n0\r\n0\r\n0\r\n0\r\nA><B\r\n");
  Read();
  EXPECT_EQ(o().Max, 10);          // below 1
  EXPECT_EQ(o().BarLocked[1], 1);
  EXPECT_EQ(o().BarLocked[3], 0);  // 300 does not fit
  EXPECT_EQ(o().BarName[1], "A");
  EXPECT_EQ(o().BarName[2], "Bar &2");  // no separator after "B"
}

TEST_F(OptionsFile, AShortFileLeavesTheRestAtTheirResetValues) {
  fake.PutFile(kOptionsFile, "1\r\n1\r\n8\r\n48\r\n20\r\n100\r\n1\r\n3\r\n\r\n\r\n");
  Read();
  EXPECT_EQ(o().BalkIcoon, 1);
  EXPECT_EQ(o().Max, 8);
  EXPECT_EQ(o().IcoGrootte, 48);
  EXPECT_EQ(o().WerkAfstand, 3);
  EXPECT_EQ(o().Markeerkader, 5);
  EXPECT_EQ(o().Menus0, 16);
  EXPECT_EQ(o().HerstartInterval, 15);
  EXPECT_EQ(o().Animatie, 1);
  EXPECT_EQ(o().AnimatieSnelheid, 25);
  EXPECT_EQ(o().Focus, 1);
  EXPECT_EQ(o().CdDrive, "D:\\");
}

TEST_F(OptionsFile, LinesAfter67AreIgnored) {
  std::vector<std::string> all = DefaultOptionLines(*t);
  all.push_back("4");      // line 66
  all.push_back("2");      // line 67
  all.push_back("junk");   // line 68
  fake.PutFile(kOptionsFile, JoinLines(all));
  Read();
  EXPECT_EQ(o().Balkkader, 4);
  EXPECT_EQ(o().Monitor, 2);
}

// Reading the options puts the bars, and the forms opened next, on the
// monitor they name at once (the item editor of a first start is one).
TEST_F(OptionsFile, TheMonitorLineMovesTheBarsAndTheFormsWhenRead) {
  // Monitors are numbered from 1 in the file, so "2" picks the second rectangle, and the screen
  // origin becomes its top left corner, 1024,0.
  fake.system.monitors = {{{0, 0, 1024, 768}, true}, {{1024, 0, 2304, 1024}, false}};
  PutOptions({{67, "2"}});
  Read();
  EXPECT_EQ(fake.forms.homeMonitor, (PixelRect{1024, 0, 2304, 1024}));
  EXPECT_EQ(ScreenOrigin(*t), (Point{1024, 0}));
}

// The bars' monitor came after the other settings: a file written before
// it, with 66 lines or the 65 of the defaults, reads as the primary.
TEST_F(OptionsFile, AFileWithoutTheMonitorLineReadsAsThePrimary) {
  for (size_t count : {65u, 66u}) {
    std::vector<std::string> all = DefaultOptionLines(*t);
    all.resize(count, "3");
    fake.PutFile(kOptionsFile, JoinLines(all));
    // A leftover 2 that has to be gone after the read; 0 stands for the primary monitor.
    t->options.Monitor = 2;
    Read();
    EXPECT_EQ(o().Monitor, 0) << count << " lines";
  }
}

// One line of the file and what it leaves in the settings.
struct LineCase {
  // Becomes part of the test name, so it must be unique in the list and made of letters, digits
  // and underscores.
  const char* name;
  // Keys are line numbers from 1, as in PutOptions; the other lines keep their defaults.
  std::map<int, std::string> lines;
  std::function<void(const Options&)> check;
};

// OptionsFile already brings in ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class OptionLines : public OptionsFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OptionLines, ReadsTheLine) {
  // A picture name survives the read if the picture loads. These two do; a case that names another
  // path, such as C:\gone.bmp, tests the failure.
  fake.graphics.pictures["C:\\bar.bmp"] = {100, 32};
  fake.graphics.pictures["C:\\wood.bmp"] = {100, 32};
  PutOptions(GetParam().lines);
  Read();
  GetParam().check(o());
}

// Bars count from 1, so slot 0 stays empty and bars not given stay empty too. There is no bounds
// check: pass eight texts at most.
BarTexts Texts(std::initializer_list<const char*> bars) {
  BarTexts r{};
  size_t b = 1;
  for (const char* s : bars) r[b++] = s;
  return r;
}

// In a list, an entry counts once "><" closes it: "bar.bmp><wood.bmp" fills bar 1 and drops the
// second name. Entries past the eighth are ignored. A value with no separator at all goes to all
// eight bars.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionLines,
    ::testing::Values(
        LineCase{"OneBarPictureForAllBars", {{9, "C:\\bar.bmp"}},
                 [](const Options& o) {
                   EXPECT_EQ(o.BalkBitmap, Texts({"C:\\bar.bmp", "C:\\bar.bmp", "C:\\bar.bmp", "C:\\bar.bmp",
                                                  "C:\\bar.bmp", "C:\\bar.bmp", "C:\\bar.bmp", "C:\\bar.bmp"}));
                 }},
        LineCase{"TwoNamesOneSeparator", {{9, "C:\\bar.bmp><C:\\wood.bmp"}},
                 [](const Options& o) { EXPECT_EQ(o.BalkBitmap, Texts({"C:\\bar.bmp"})); }},
        LineCase{"ListOfEight", {{10, "C:\\bar.bmp><><C:\\wood.bmp><><><><><C:\\bar.bmp><"}},
                 [](const Options& o) {
                   // The empty entries hold their places: "><><" after the first name leaves bar 2
                   // empty and puts the next picture on bar 3.
                   EXPECT_EQ(o.KnopBitmap, Texts({"C:\\bar.bmp", "", "C:\\wood.bmp", "", "", "", "", "C:\\bar.bmp"}));
                 }},
        LineCase{"PictureThatDoesNotLoadIsForgotten", {{9, "C:\\bar.bmp><C:\\gone.bmp><"}},
                 [](const Options& o) { EXPECT_EQ(o.BalkBitmap, Texts({"C:\\bar.bmp", ""})); }},
        LineCase{"MoreThanEightEntries", {{9, "C:\\bar.bmp><><><><><><><><C:\\wood.bmp><"}},
                 [](const Options& o) { EXPECT_EQ(o.BalkBitmap, Texts({"C:\\bar.bmp"})); }},
        LineCase{"TileForAllBars", {{23, "1"}},
                 [](const Options& o) { EXPECT_EQ(o.Tile, (BarFlags{0, 1, 1, 1, 1, 1, 1, 1, 1})); }},
        LineCase{"TileList", {{23, "1><0><1><x><"}},
                 [](const Options& o) { EXPECT_EQ(o.Tile, (BarFlags{0, 1, 0, 1, 0, 0, 0, 0, 0})); }},
        LineCase{"SpacerIconWithIndex", {{20, "C:\\icons.dll/12"}},
                 [](const Options& o) {
                   // The slash separates the icon file from the index; without one, as in the next
                   // case, the whole text is the file and the index is 0.
                   EXPECT_EQ(o.SpatieIcoon, "C:\\icons.dll");
                   EXPECT_EQ(o.SpatieIcoonIndex, 12);
                 }},
        LineCase{"SpacerIconWithoutIndex", {{20, "C:\\gap.ico"}},
                 [](const Options& o) {
                   EXPECT_EQ(o.SpatieIcoon, "C:\\gap.ico");
                   EXPECT_EQ(o.SpatieIcoonIndex, 0);
                 }},
        LineCase{"MenuIcons24ReadAs16", {{46, "24"}}, [](const Options& o) { EXPECT_EQ(o.Menus0, 16); }},
        LineCase{"MenuIcons32", {{46, "32"}}, [](const Options& o) { EXPECT_EQ(o.Menus0, 32); }},
        LineCase{"MenuIconsTooLarge", {{46, "300"}}, [](const Options& o) { EXPECT_EQ(o.Menus0, 16); }},
        LineCase{"CdDriveRoot", {{39, "E:\\"}}, [](const Options& o) { EXPECT_EQ(o.CdDrive, "E:\\"); }},
        LineCase{"CdDriveZero", {{39, "0"}}, [](const Options& o) { EXPECT_EQ(o.CdDrive, "D:\\"); }},
        LineCase{"CdDriveWithoutBackslash", {{39, "E:"}}, [](const Options& o) { EXPECT_EQ(o.CdDrive, "D:\\"); }},
        LineCase{"CdDriveFolder", {{39, "E:\\x"}}, [](const Options& o) { EXPECT_EQ(o.CdDrive, "D:\\"); }},
        LineCase{"RandomWallpaperNeedsAFolder", {{58, "1"}, {59, "   "}},
                 [](const Options& o) { EXPECT_EQ(o.RandomWallpaper, 0); }},
        LineCase{"RandomWallpaperWithFolder", {{58, "1"}, {59, " C:\\Pictures "}},
                 [](const Options& o) {
                   // Blanks around the folder are trimmed before it is judged, so the folder of
                   // three spaces in the case above counts as none and switches the random
                   // wallpaper off.
                   EXPECT_EQ(o.RandomWallpaper, 1);
                   EXPECT_EQ(o.WallpaperFolder, "C:\\Pictures");
                 }},
        LineCase{"TooLargeForItsWidthLeavesTheSetting", {{4, "300"}, {6, "40000"}},
                 [](const Options& o) {
                   // A number that does not fit is dropped, not clipped or wrapped, so the reset
                   // values 32 and 0 remain.
                   EXPECT_EQ(o.IcoGrootte, 32);
                   EXPECT_EQ(o.Gevoeligheid, 0);
                 }},
        LineCase{"LeadingNumberRule", {{6, " 250ms"}, {32, "-7"}, {13, "fast"}},
                 [](const Options& o) {
                   // Leading blanks are skipped and reading stops at the first character that is
                   // not part of the number: " 250ms" gives 250. Text with no number gives 0,
                   // which does replace the reset value, unlike a number that is too large.
                   EXPECT_EQ(o.Gevoeligheid, 250);
                   EXPECT_EQ(o.PictoRuimte, -7);
                   EXPECT_EQ(o.AnimatieSnelheid, 0);  // corrected later, when the start data are read
                 }},
        LineCase{"MaxBelowOneBecomesTen", {{3, "-5"}}, [](const Options& o) { EXPECT_EQ(o.Max, 10); }},
        LineCase{"RestartPrograms", {{27, "a.exe"}, {29, " c.bat "}},
                 [](const Options& o) {
                   EXPECT_EQ(o.ProgHerstart[0], "a.exe");
                   EXPECT_EQ(o.ProgHerstart[1], "");
                   EXPECT_EQ(o.ProgHerstart[2], "c.bat");
                 }}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return p.param.name; });

TEST_F(OptionsFile, SaveWritesEveryLineAndReadsItBack) {
  // The picture must be loadable, or reading back would forget its name and the comparison of
  // BalkBitmap would fail.
  fake.graphics.pictures["C:\\bar.bmp"] = {10, 10};
  Read();
  Options& s = t->options;
  s.Max = 6;
  s.Hoek = -3;
  s.BalkBitmap = Texts({"C:\\bar.bmp", "", "C:\\bar.bmp"});
  s.Tile = BarFlags{0, 1, 0, 0, 0, 0, 0, 0, 1};
  s.SpatieIcoon = "C:\\gap.ico";
  s.SpatieIcoonIndex = 4;
  s.ProgHerstart = {"off.exe", "", "again.exe"};
  s.Menus0 = 32;
  s.Trans = 35;
  s.Balkkader = 9;
  s.Monitor = 2;
  s.BarLocked[2] = 1;
  s.BarName[1] = "Tools";
  // Copied before the save, because SaveOptions can itself change texts in the settings, as the
  // next test shows.
  const Options before = t->options;
  SaveOptions(*t);

  const std::vector<std::string> lines = SplitLines(fake.FileContent(kOptionsFile));
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[2], "6");
  EXPECT_EQ(lines[4], "-3");
  EXPECT_EQ(lines[8], "C:\\bar.bmp><><C:\\bar.bmp><><><><><><");
  EXPECT_EQ(lines[19], "C:\\gap.ico/4");
  // Eight flags for bars 1 to 8; slot 0 of Tile is not written.
  EXPECT_EQ(lines[22], "1><0><0><0><0><0><0><1><");
  EXPECT_EQ(lines[45], "32");
  EXPECT_EQ(lines[65], "9");
  EXPECT_EQ(lines[66], "2");  // after all the lines a reader of 66 knows
  EXPECT_EQ(fake.FileContent(kGroupFile),
            "6\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nTools><Bar &2><Bar &3><Bar &4><Bar &5><Bar &6><Bar "
            "&7><Bar &8><\r\n");

  // Without this reset the checks below would pass on values still in memory, even if the file
  // held nothing.
  ResetOptions(*t);
  LeesTovrek(*t);
  const Options& after = t->options;
  EXPECT_EQ(after.Max, before.Max);
  EXPECT_EQ(after.Hoek, before.Hoek);
  EXPECT_EQ(after.BalkBitmap, before.BalkBitmap);
  EXPECT_EQ(after.Tile, before.Tile);
  EXPECT_EQ(after.SpatieIcoon, before.SpatieIcoon);
  EXPECT_EQ(after.SpatieIcoonIndex, before.SpatieIcoonIndex);
  EXPECT_EQ(after.ProgHerstart, before.ProgHerstart);
  EXPECT_EQ(after.Menus0, 32);
  EXPECT_EQ(after.Trans, 35);
  EXPECT_EQ(after.Monitor, 2);
  EXPECT_EQ(after.BarLocked, before.BarLocked);
  EXPECT_EQ(after.BarName, before.BarName);
}

TEST_F(OptionsFile, SavedTextsCannotBreakTheFileApart) {
  Read();
  // Written as it stands, this name would close its entry early and make "Right" the name of bar
  // 2. The save puts a space inside the separator.
  t->options.BarName[1] = "Left><Right";
  // The carriage return and the line feed each become a space, hence the two spaces expected
  // below. A line break left in would give 68 lines and shift the settings after it.
  t->options.MuziekSelectie = "C:\\a.mp3\r\n1";
  t->options.AutoCheck1 = 1;  // the line after it
  SaveOptions(*t);
  EXPECT_EQ(t->options.BarName[1], "Left> <Right");
  EXPECT_EQ(t->options.BarName[2], "Bar &2");
  EXPECT_EQ(t->options.MuziekSelectie, "C:\\a.mp3  1");
  EXPECT_EQ(t->options.AutoCheck1, 1);
  EXPECT_EQ(SplitLines(fake.FileContent(kOptionsFile)).size(), 67u);
}

TEST_F(OptionsFile, ReadingAppliesTheTransparency) {
  // Half of 255 is 127.5, and the expected alpha is 128. Both the bar window and the tray window
  // must get it.
  PutOptions({{65, "50"}});
  Read();
  EXPECT_EQ(fake.windows.alpha[fake.barWindows.Ref(BarWindow::FrmTovrek)], 128);
  EXPECT_EQ(fake.windows.alpha[fake.barWindows.Ref(BarWindow::FrmTray)], 128);
}

TEST_F(OptionsFile, ACursorFileBecomesTheHighlightBoxCursor) {
  // The fake loader hands out this number as the cursor for the path; a different number later
  // tells the second load from the first.
  fake.windows.cursorFiles["C:\\hand.cur"] = 77;
  PutOptions({{26, "C:\\hand.cur"}});
  Read();
  EXPECT_EQ(t->bar.CustomCursor, 77u);
  const std::string box = std::to_string(fake.barWindows.Ref(BarWindow::PicIcoon));
  EXPECT_TRUE(fake.log.Contains("SetClassCursor " + box + " 77"));
  // Read again (as after a save): the earlier cursor goes once replaced.
  fake.windows.cursorFiles["C:\\hand.cur"] = 78;
  LeesTovrek(*t);
  EXPECT_EQ(t->bar.CustomCursor, 78u);
  // A cursor loaded from a file has to be destroyed by the program. Just the replaced 77 may be in
  // this list, since 78 is now in use by the window class.
  EXPECT_EQ(fake.windows.destroyedCursors, std::vector<CursorRef>{77});
}

// The name is cleared from the setting as well, and 0 means that no custom cursor is held.
TEST_F(OptionsFile, ACursorFileThatDoesNotLoadIsForgotten) {
  PutOptions({{26, "C:\\gone.cur"}});
  Read();
  EXPECT_EQ(o().Muiswijzer, "");
  EXPECT_EQ(t->bar.CustomCursor, 0u);
}

// Pictures and a cursor named by a device are forgotten without being
// opened: the loader would open the device and could wait on it for good.
TEST_F(OptionsFile, DeviceNamesAreNeverLoaded) {
  // The pictures and the cursor are made loadable, so a name that slipped through would stay in
  // the settings. The cases cover a device name with an extension and one used as a folder.
  for (const char* f : {"C:\\COM1.bmp", "C:\\nul\\wood.bmp"}) fake.graphics.pictures[f] = {16, 16};
  fake.windows.cursorFiles["C:\\Pics\\aux.cur"] = 77;
  fake.PutFile("C:\\Pics\\aux.cur", "cursor");
  PutOptions({{9, "C:\\COM1.bmp><C:\\nul\\wood.bmp><"}, {10, "C:\\COM1.bmp><"}, {26, "C:\\Pics\\aux.cur"}});
  Read();
  EXPECT_EQ(o().BalkBitmap, Texts({"", ""}));
  EXPECT_EQ(o().KnopBitmap, Texts({""}));
  EXPECT_EQ(o().Muiswijzer, "");
  EXPECT_EQ(t->bar.CustomCursor, 0u);
  // Empty settings alone would not prove the point, as a failed load clears them too; these two
  // checks show that the loaders were not called.
  EXPECT_EQ(fake.graphics.requests, std::vector<std::string>{});
  EXPECT_FALSE(fake.log.Contains("LoadCursorFromFile"));
}

TEST_F(OptionsFile, TheStandardCursorPutsBackTheClassCursor) {
  fake.windows.cursorFiles["C:\\hand.cur"] = 77;
  // The class cursor to be put back; 5 is just a number that differs from the 77 of the file.
  t->bar.SavedClassCursor = 5;
  PutOptions({{26, "C:\\hand.cur"}});
  Read();
  PutOptions({{26, "C:\\hand.cur"}, {48, "1"}});
  Read();
  EXPECT_EQ(t->bar.CustomCursor, 0u);
  EXPECT_EQ(fake.windows.destroyedCursors, std::vector<CursorRef>{77});
  const std::string bar = std::to_string(fake.barWindows.Ref(BarWindow::FrmTovrek));
  EXPECT_TRUE(fake.log.Contains("SetClassCursor " + bar + " 5"));
}

// Two things must move together: the policy value in the registry and the icons now on the
// desktop. Going back to 0 writes the policy as 0 and shows the icons again.
TEST_F(OptionsFile, DesktopIconsFollowFocus2) {
  t->options.Focus2 = 1;
  ApplyDesktopIcons(*t);
  EXPECT_EQ(fake.registry.explorerPolicies["NoDesktop"], 1u);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Hidden);
  t->options.Focus2 = 0;
  ApplyDesktopIcons(*t);
  EXPECT_EQ(fake.registry.explorerPolicies["NoDesktop"], 0u);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Shown);
}

TEST_F(OptionsFile, DesktopIconsAreShownEvenWithoutThePolicyKey) {
  // With no policy key present, the icons themselves must still follow Focus2, so 1 hides them.
  fake.registry.policyKeyExists = false;
  t->options.Focus2 = 1;
  ApplyDesktopIcons(*t);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Hidden);
}

}  // namespace
}  // namespace tovrek
