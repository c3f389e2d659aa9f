/*
 * Checks what LeesStartGegevens makes of the files it finds at start-up. The tests put options,
 * group options and items files into a StoreFixture, call it, and then look at the options, the
 * item table, the files on disk and the logged tray calls. Order matters in what they check: the
 * group's options set the size of the table before the items are read, and compacting the bars
 * comes after that. Missing files are created, and existing ones are kept or backed up. The helper
 * OptionsFileWith builds an options file in which a test names just the lines it cares about.
 */
#include <gtest/gtest.h>

#include "store/item_line.h"
#include "store/start_data.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

constexpr const char* kOptionsFile = "C:\\Tovrek\\Guest (Tovrek)\\Tovrek.cfg";
// The group's own options lie beside the user's; the first line is Max.
constexpr const char* kGroupOptionsFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.cfg";

// An options file of 66 lines with some of them set: line number -> text.
std::string OptionsFileWith(const std::vector<std::pair<int, std::string>>& set) {
  std::vector<std::string> lines(66, "0");
  for (int k : {9, 10, 20, 26, 27, 28, 29, 35, 39, 49, 59, 60}) lines[static_cast<size_t>(k - 1)] = "";
  lines[2] = "10";
  lines[3] = "32";
  lines[11] = "1";
  lines[12] = "25";
  lines[20] = "1";
  lines[30] = "5";
  lines[45] = "16";
  lines[55] = "15";
  // Comes last so that a test's own values win over the defaults above. Line numbers must lie
  // between 1 and 66, as the index is not checked.
  for (const auto& [line, text] : set) lines[static_cast<size_t>(line - 1)] = text;
  return JoinLines(lines);
}

TEST(StartData, FreshFolderGetsUserFolderOptionsAndEmptyItems) {
  StoreFixture f;
  LeesStartGegevens(*f.t);
  EXPECT_TRUE(f.fake.files.IsFolder(kUserFolder));
  EXPECT_TRUE(f.fake.files.IsFolder(std::string(kUserFolder) + "\\Startup"));
  EXPECT_TRUE(f.fake.files.Exists(kOptionsFile));
  EXPECT_TRUE(f.fake.files.Exists(kGroupOptionsFile));
  const std::vector<std::string> lines = f.FileLines(kItemsFile);
  // Eight bars of ten slots, the size used when no group options exist yet.
  ASSERT_EQ(lines.size(), 80u);
  for (const auto& line : lines) EXPECT_EQ(line, ItemLine(ClearedItem()));
  EXPECT_EQ(f.t->items.SlotCount(), 80);
  EXPECT_EQ(f.t->items.TableEmpty, 1);
  EXPECT_EQ(f.fake.log.Count("TrayAdd  Tovrek - user Guest (Main) "), 1);
  EXPECT_TRUE(f.fake.boxes.shown.empty());
}

// Max comes from the group's options, read before the table is built.
TEST(StartData, TableAndFreshFileFollowTheGroupsMax) {
  StoreFixture f;
  f.fake.PutFile(kOptionsFile, OptionsFileWith({}));
  f.fake.PutFile(kGroupOptionsFile, "12\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.t->options.Max, 12);
  // 12 slots on each of eight bars. Had the table been built before Max was read, both counts
  // would still be 80.
  EXPECT_EQ(f.t->items.SlotCount(), 96);
  EXPECT_EQ(f.FileLines(kItemsFile).size(), 96u);
}

TEST(StartData, ReadsTheItemsOfAnExistingGroup) {
  StoreFixture f;
  const std::string content = JoinLines({ProgramLine("A", "a.exe"), ProgramLine("B", "b.exe")});
  f.fake.PutFile(kItemsFile, content);
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.t->items[2].Programma, "b.exe");
  EXPECT_EQ(f.t->items.TableEmpty, 0);
  EXPECT_EQ(f.t->items.BarItemCount[1], 2);
  // Reading a good file does not write it back, even though it holds two lines for a table of 80
  // slots.
  EXPECT_EQ(f.fake.FileContent(kItemsFile), content);
}

// Items with captions but no programs read as an empty table; their file is
// not replaced by empty lines.
TEST(StartData, GroupOfCaptionsOnlyIsNotOverwritten) {
  StoreFixture f;
  const std::string content = JoinLines({"Idea><><", "Another idea><><"});
  f.fake.PutFile(kItemsFile, content);
  LeesStartGegevens(*f.t);
  // The flag looks at programs, not captions, so by itself it does not tell that the file is empty
  // and may be replaced.
  EXPECT_EQ(f.t->items.TableEmpty, 1);
  EXPECT_EQ(f.fake.FileContent(kItemsFile), content);
  EXPECT_EQ(f.t->items[2].Tooltip, "Another idea");
}

TEST(StartData, DamagedItemsFileIsKeptAsTheBackupOfTheFreshFile) {
  StoreFixture f;
  // The fake refuses to read a file that begins with this mark, which stands for the damage.
  f.fake.files.unreadableMarker = "\001";
  const std::string damaged = "\001" + ProgramLine("Precious", "p.exe");
  f.fake.PutFile(kItemsFile, damaged);
  // Compacting is switched on as well, because it follows the fresh file; the backup must still
  // hold the damaged text at the end.
  f.fake.PutFile(kOptionsFile, OptionsFileWith({{22, "1"}}));  // AutoSchik too
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.FileLines(kItemsFile).size(), 80u);
  // The backup starts with the same mark and could not be read for the comparison while the mark
  // is set.
  f.fake.files.unreadableMarker.clear();
  EXPECT_EQ(f.fake.FileContent(kBackupFile), damaged);
  EXPECT_EQ(f.t->items.TableEmpty, 1);
}

TEST(StartData, CorrectsSettingsOutOfRange) {
  StoreFixture f;
  f.fake.PutFile(kOptionsFile, OptionsFileWith({{4, "0"}, {5, "-3"}, {6, "-1"}, {8, "12"}, {13, "0"}, {21, "0"},
                                               {56, "0"}, {63, "-4"}}));
  LeesStartGegevens(*f.t);
  const Options& o = f.t->options;
  EXPECT_EQ(o.IcoGrootte, 32);
  EXPECT_EQ(o.Hoek, 1024 * 15 / 225);
  EXPECT_EQ(o.Gevoeligheid, 0);
  EXPECT_EQ(o.WerkAfstand, 0);
  EXPECT_EQ(o.AnimatieSnelheid, 25);
  EXPECT_EQ(o.Focus, 1);
  EXPECT_EQ(o.HerstartInterval, 15);
  EXPECT_EQ(o.KolomBreedte, 0);
}

// What the corrections leave outside the options dialog's ranges takes
// the nearest bound, so that no value makes the bars unusable.
TEST(StartData, ValuesBeyondTheDialogsRangesTakeTheNearestBound) {
  StoreFixture f;
  f.fake.PutFile(kOptionsFile,
                 OptionsFileWith({{4, "200"}, {5, "32767"}, {6, "5000"}, {13, "30000"}, {21, "40"}, {32, "-32768"},
                                  {33, "-500"}, {56, "32000"}, {63, "9999"}}));
  // Max is held to 99, and with it the table to 99 * 8 = 792 slots.
  f.fake.PutFile(kGroupOptionsFile, "500\r\n");
  LeesStartGegevens(*f.t);
  const Options& o = f.t->options;
  EXPECT_EQ(o.IcoGrootte, 99);
  EXPECT_EQ(o.Hoek, 999);
  EXPECT_EQ(o.Gevoeligheid, 999);
  EXPECT_EQ(o.AnimatieSnelheid, 999);
  EXPECT_EQ(o.Focus, 9);
  EXPECT_EQ(o.PictoRuimte, -7);
  EXPECT_EQ(o.ScheidingRuimte, -99);
  EXPECT_EQ(o.HerstartInterval, 999);
  EXPECT_EQ(o.KolomBreedte, 999);
  EXPECT_EQ(o.Max, 99);
  EXPECT_EQ(f.t->items.SlotCount(), 99 * 8);

  f.fake.PutFile(kOptionsFile, OptionsFileWith({{32, "32767"}, {33, "7"}}));
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.t->options.PictoRuimte, 25);
  EXPECT_EQ(f.t->options.ScheidingRuimte, 0);
}

TEST(StartData, AutoSchikCompactsTheBarsAfterReading) {
  StoreFixture f;
  f.fake.PutFile(kOptionsFile, OptionsFileWith({{22, "1"}}));
  // Slot 1 is empty, so compacting moves Second from slot 2 to slot 1. The file then has all 80
  // lines instead of the two given, which shows that the result was saved.
  f.fake.PutFile(kItemsFile, JoinLines({ItemLine(ClearedItem()), ProgramLine("Second", "s.exe")}));
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.t->items[1].Tooltip, "Second");
  EXPECT_EQ(f.FileLines(kItemsFile).size(), 80u);
}

// One start or refresh, and the tray call it must lead to. In balkIcoon and before, 0 means that
// the icon is shown and 1 that it is not.
struct TrayCase {
  const char* name;
  bool refresh;
  const char* balkIcoon;  // line 1 of the options file
  uint8_t before;
  const char* call;
};

class TrayIcon : public ::testing::TestWithParam<TrayCase> {};

TEST_P(TrayIcon, AddsChangesOrRemovesTheIcon) {
  StoreFixture f;
  f.fake.PutFile(kOptionsFile, OptionsFileWith({{1, GetParam().balkIcoon}}));
  f.t->core.TrayRefresh = GetParam().refresh;
  f.t->core.BalkIcoonBefore = GetParam().before;
  LeesStartGegevens(*f.t);
  // Counts tray calls of any kind, so that an add cannot be followed by a change or a removal.
  EXPECT_EQ(f.fake.log.Count("Tray"), 1);
  EXPECT_TRUE(f.fake.log.Contains(GetParam().call));
  // The refresh flag is used up by the call; otherwise the next one would be taken for a refresh
  // too.
  EXPECT_FALSE(f.t->core.TrayRefresh);
}

// The value before matters in a refresh: from 0 to 0 the icon is changed in place, from 1 to 0 it
// must be added. Without a refresh there is no icon yet, so 0 adds it although before is 0 too. A
// new value of 1 removes it in both.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrayIcon,
    ::testing::Values(TrayCase{"StartUp", false, "0", 0, "TrayAdd"}, TrayCase{"StartUpWithout", false, "1", 0, "TrayDelete"},
                      TrayCase{"RefreshKeeps", true, "0", 0, "TrayModify"},
                      TrayCase{"RefreshSwitchedOn", true, "0", 1, "TrayAdd"},
                      TrayCase{"RefreshSwitchedOff", true, "1", 0, "TrayDelete"}),
    [](const ::testing::TestParamInfo<TrayCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tovrek
