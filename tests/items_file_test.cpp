#include <gtest/gtest.h>

#include <functional>

#include "store/item_line.h"
#include "store/items_file.h"
#include "store/start_data.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

std::string Join(const std::vector<std::string>& lines) { return JoinLines(lines); }

std::vector<std::string> NumberedPrograms(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) lines.push_back(ProgramLine("Item " + std::to_string(k), "p" + std::to_string(k)));
  return lines;
}

// --- the whole-file read ------------------------------------------------------

struct WholeFileCase {
  const char* name;
  int max;
  std::function<std::vector<std::string>()> lines;
  std::function<void(const Tovrek&)> check;
};

class WholeFileRead : public ::testing::TestWithParam<WholeFileCase> {};

TEST_P(WholeFileRead, FillsSlotsAndCounters) {
  StoreFixture f;
  f.t->items.Init(GetParam().max);
  const std::string content = Join(GetParam().lines());
  f.fake.PutFile(kItemsFile, content);
  LeesTovrekini(*f.t, 0, "");
  GetParam().check(*f.t);
  // Every read without error leaves a copy as the backup.
  EXPECT_EQ(f.fake.FileContent(kBackupFile), content);
  EXPECT_TRUE(f.fake.boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, WholeFileRead,
    ::testing::Values(
        WholeFileCase{"ThreeLines", 10,
                      [] {
                        return std::vector<std::string>{ProgramLine("A", "a.exe"), "Caption only><><><><0><><3><",
                                                        ProgramLine("C", "c.exe")};
                      },
                      [](const Tovrek& tv) {
                        EXPECT_EQ(tv.items[1].Programma, "a.exe");
                        EXPECT_EQ(tv.items[2].Tooltip, "Caption only");
                        EXPECT_EQ(tv.items[2].StartMode, 1);
                        EXPECT_EQ(tv.items[3].Tooltip, "C");
                        for (int s = 4; s <= 80; ++s) {
                          EXPECT_TRUE(tv.items[s].Tooltip.empty()) << s;
                          EXPECT_EQ(tv.items[s].StartMode, 1) << s;
                        }
                        EXPECT_EQ(tv.items.BarItemCount[1], 2);
                        for (int b = 2; b <= 8; ++b) EXPECT_EQ(tv.items.BarItemCount[static_cast<size_t>(b)], 0);
                        EXPECT_EQ(tv.items.TableEmpty, 0);
                      }},
        WholeFileCase{"CommentBetweenBarOneAndTwo", 10,
                      [] {
                        std::vector<std::string> lines = NumberedPrograms(11);
                        lines.insert(lines.begin() + 10, "  ; bar 2");
                        lines.insert(lines.begin() + 3, "");
                        return lines;
                      },
                      [](const Tovrek& tv) {
                        EXPECT_EQ(tv.items[10].Tooltip, "Item 10");
                        EXPECT_EQ(tv.items[11].Tooltip, "Item 11");
                        EXPECT_EQ(tv.items.BarItemCount[1], 10);
                        EXPECT_EQ(tv.items.BarItemCount[2], 1);
                      }},
        WholeFileCase{"DataLinesBeyondSlotCount", 1, [] { return NumberedPrograms(11); },
                      [](const Tovrek& tv) {
                        EXPECT_EQ(tv.items[8].Tooltip, "Item 8");
                        EXPECT_TRUE(tv.items[9].Tooltip.empty());  // the drag slot is not read into
                        EXPECT_EQ(tv.items[9].StartMode, 0);
                        for (int b = 1; b <= 8; ++b) EXPECT_EQ(tv.items.BarItemCount[static_cast<size_t>(b)], 1);
                      }},
        WholeFileCase{"SpacersCountedPerBar", 2,
                      [] {
                        return std::vector<std::string>{"><><><><0><><1><0><0><0><0><0><1><0><><", ProgramLine("A", "a"),
                                                        "><><><><0><><1><0><0><0><0><0><1><0><><"};
                      },
                      [](const Tovrek& tv) {
                        EXPECT_EQ(tv.items.BarSpacerCount[1], 1);
                        EXPECT_EQ(tv.items.BarSpacerCount[2], 1);
                        EXPECT_EQ(tv.items.BarItemCount[1], 1);
                      }},
        WholeFileCase{"CaptionsWithoutProgramsReadAsEmpty", 10,
                      [] { return std::vector<std::string>{"A><><", "B><><"}; },
                      [](const Tovrek& tv) {
                        EXPECT_EQ(tv.items.TableEmpty, 1);
                        EXPECT_EQ(tv.items[2].Tooltip, "B");
                        EXPECT_FALSE(tv.items.ReaderGaveUp);
                      }}),
    [](const ::testing::TestParamInfo<WholeFileCase>& p) { return std::string(p.param.name); });

// --- the single-line modes ----------------------------------------------------

TEST(SingleLineRead, ClipboardAndSlotModesTouchNoFile) {
  StoreFixture f;
  f.fake.PutFile(kItemsFile, Join(NumberedPrograms(3)));
  f.t->items.BarItemCount[1] = 7;
  LeesTovrekini(*f.t, -1, "   " + ProgramLine("Clip", "clip.exe") + "   ");
  LeesTovrekini(*f.t, 5, ProgramLine("Five", "five.exe"));
  LeesTovrekini(*f.t, 500, ProgramLine("Outside", "x"));  // no such slot: nothing
  EXPECT_EQ(f.t->items[0].Tooltip, "Clip");
  EXPECT_EQ(f.t->items[0].Sneltoets, "        ");
  EXPECT_EQ(f.t->items[5].Programma, "five.exe");
  EXPECT_TRUE(f.t->items[1].Tooltip.empty());  // the file was not read
  EXPECT_EQ(f.t->items.BarItemCount[1], 7);
  EXPECT_FALSE(f.fake.files.Exists(kBackupFile));
}

// --- recovery -----------------------------------------------------------------

constexpr const char* kDamage = "\001DAMAGED\001";

std::string FailureMessage(const char* closing) {
  return std::string("Reading the items file failed after line 0 (the file may be damaged). \r") +
         "The program " + closing + "!";
}

TEST(Recovery, DamagedFileWithGoodBackupPutsTheBackupBackAndTellsOnce) {
  StoreFixture f;
  f.fake.files.unreadableMarker = kDamage;
  const std::string good = Join(NumberedPrograms(2));
  f.fake.PutFile(kItemsFile, std::string(kDamage) + "newer");
  f.fake.PutFile(kBackupFile, good);
  f.fake.clock.Start(TimerId::Poll, 50);
  LeesTovrekini(*f.t, 0, "");
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, FailureMessage("has put back the last good copy of the items"));
  EXPECT_EQ(f.fake.boxes.shown[0].icon, BoxIcon::Error);
  EXPECT_EQ(f.t->items[2].Tooltip, "Item 2");
  EXPECT_EQ(f.t->items.TableEmpty, 0);
  EXPECT_EQ(f.fake.FileContent(kItemsFile), good);
  EXPECT_EQ(f.fake.FileContent(kBackupFile), good);
  EXPECT_TRUE(f.fake.clock.IsOn(TimerId::Poll));  // back on after the box
}

TEST(Recovery, DamagedFileWithoutBackupStartsEmptyAndKeepsTheDamagedFile) {
  StoreFixture f;
  f.fake.files.unreadableMarker = kDamage;
  const std::string damaged = std::string(kDamage) + ProgramLine("A", "a");
  f.fake.PutFile(kItemsFile, damaged);
  f.t->items[3].Tooltip = "left over";
  LeesTovrekini(*f.t, 0, "");
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text,
            FailureMessage("starts this group with empty bars and keeps the damaged file as the backup"));
  EXPECT_FALSE(f.fake.files.Exists(kItemsFile));
  f.fake.files.unreadableMarker.clear();
  EXPECT_EQ(f.fake.FileContent(kBackupFile), damaged);
  EXPECT_EQ(f.t->items.TableEmpty, 1);
  EXPECT_TRUE(f.t->items.ReaderGaveUp);
  EXPECT_TRUE(f.t->items[3].Tooltip.empty());
}

TEST(Recovery, DamagedBackupTooGivesUpOnTheSecondFailure) {
  StoreFixture f;
  f.fake.files.unreadableMarker = kDamage;
  f.fake.PutFile(kItemsFile, std::string(kDamage) + "1");
  f.fake.PutFile(kBackupFile, std::string(kDamage) + "2");
  LeesTovrekini(*f.t, 0, "");
  ASSERT_EQ(f.fake.boxes.shown.size(), 2u);
  EXPECT_EQ(f.fake.boxes.shown[1].text,
            FailureMessage("starts this group with empty bars and keeps the damaged file as the backup"));
  EXPECT_TRUE(f.t->items.ReaderGaveUp);
  EXPECT_FALSE(f.fake.files.Exists(kItemsFile));
  EXPECT_TRUE(f.fake.files.Exists(kBackupFile));
}

// The fresh file written after a give-up does not push the damaged original
// out of the backup; the next read of real items does.
TEST(Recovery, DamagedOriginalSurvivesTheFreshFile) {
  StoreFixture f;
  f.fake.files.unreadableMarker = kDamage;
  const std::string damaged = std::string(kDamage) + ProgramLine("Precious", "p");
  f.fake.PutFile(kItemsFile, damaged);
  LeesTovrekini(*f.t, 0, "");
  f.t->items.Init(10);
  SaveItems(*f.t, 0);
  EXPECT_EQ(f.FileLines(kItemsFile).size(), 80u);
  f.fake.files.unreadableMarker.clear();
  EXPECT_EQ(f.fake.FileContent(kBackupFile), damaged);

  f.t->items[1].Tooltip = "New";
  f.t->items[1].Programma = "new.exe";
  SaveItems(*f.t, 0);
  EXPECT_EQ(f.fake.FileContent(kBackupFile), f.fake.FileContent(kItemsFile));
}

// An items file another program holds cannot be put back from the backup;
// the good backup then stays, so that the next start recovers the items.
TEST(Recovery, HeldItemsFileKeepsTheGoodBackup) {
  StoreFixture f;
  const std::string current = Join(NumberedPrograms(3));
  const std::string older = Join(NumberedPrograms(2));
  f.fake.PutFile(kItemsFile, current);
  f.fake.PutFile(kBackupFile, older);
  f.fake.files.held = {kItemsFile};
  LeesStartGegevens(*f.t);
  // Told that the backup goes back, then that it could not: no third box.
  EXPECT_EQ(f.fake.boxes.shown.size(), 2u);
  EXPECT_EQ(f.fake.FileContent(kBackupFile), older);
  f.fake.files.held.clear();
  f.fake.boxes.shown.clear();
  LeesStartGegevens(*f.t);
  EXPECT_TRUE(f.fake.boxes.shown.empty());
  EXPECT_EQ(f.t->items[3].Tooltip, "Item 3");
  EXPECT_EQ(f.fake.FileContent(kBackupFile), current);
}

// A damaged file that cannot be copied to the backup (a full disk) stays
// where it is: never are both files gone.
TEST(Recovery, GiveUpKeepsTheDamagedFileWhenItsCopyFails) {
  StoreFixture f;
  f.fake.files.unreadableMarker = kDamage;
  const std::string damaged = std::string(kDamage) + ProgramLine("A", "a");
  f.fake.PutFile(kItemsFile, damaged);
  f.fake.files.failWrites = true;
  LeesTovrekini(*f.t, 0, "");
  EXPECT_TRUE(f.t->items.ReaderGaveUp);
  f.fake.files.unreadableMarker.clear();
  EXPECT_EQ(f.fake.FileContent(kItemsFile), damaged);
}

// No bytes at all is never a file the program wrote: it was cut short, and
// the backup is loaded with the usual message and stays.
TEST(Recovery, AnEmptyFileIsDamagedAndTheBackupStays) {
  StoreFixture f;
  const std::string good = Join(NumberedPrograms(4));
  f.fake.PutFile(kItemsFile, "");
  f.fake.PutFile(kBackupFile, good);
  LeesTovrekini(*f.t, 0, "");
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, FailureMessage("has put back the last good copy of the items"));
  EXPECT_EQ(f.t->items[4].Tooltip, "Item 4");
  EXPECT_EQ(f.fake.FileContent(kBackupFile), good);
  EXPECT_EQ(f.fake.FileContent(kItemsFile), good);
}

// A byte-order mark before a comment neither takes slot 1 nor pushes the
// last item out through the next save.
TEST(WholeFile, AByteOrderMarkIsNotText) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  std::vector<std::string> lines = NumberedPrograms(80);
  lines.insert(lines.begin(), "; my items");
  f.fake.PutFile(kItemsFile, "\xEF\xBB\xBF" + Join(lines));
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.t->items[1].Tooltip, "Item 1");
  EXPECT_EQ(f.t->items[80].Tooltip, "Item 80");
  f.t->items.ClearItem(5);
  SaveItems(*f.t, 0);
  EXPECT_EQ(f.t->items[80].Tooltip, "Item 80");
  // The save keeps the file UTF-8, mark first, and the mark still no text.
  EXPECT_EQ(f.fake.FileContent(kItemsFile).rfind("\xEF\xBB\xBF" + ItemLine(f.t->items[1]) + "\r\n", 0), 0u);
}

// --- writing ------------------------------------------------------------------

TEST(SaveItems, FullSaveWritesEverySlotAndReadsItBack) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  f.t->items[12].Tooltip = "Twelve";
  f.t->items[12].Programma = "twelve.exe";
  f.t->items[0].Tooltip = "clip";    // scratch slots are not written
  f.t->items[85].Tooltip = "work";
  SaveItems(*f.t, 0);
  const std::vector<std::string> lines = f.FileLines(kItemsFile);
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[11], ItemLine(f.t->items[12]));
  EXPECT_EQ(lines[0], ItemLine(ClearedItem()));
  EXPECT_EQ(f.fake.FileContent(kItemsFile).substr(0, lines[0].size() + 2), lines[0] + "\r\n");
  EXPECT_EQ(f.t->items.TableEmpty, 0);
  EXPECT_EQ(f.t->items.BarItemCount[2], 1);
  EXPECT_EQ(f.fake.FileContent(kBackupFile), f.fake.FileContent(kItemsFile));
}

// A save that cannot write keeps the table, reads nothing back and says
// once, naming the file, that it could not write; nothing about damage.
struct UnwritableCase {
  const char* name;
  std::function<void(StoreFixture&)> block;
};

class SaveThatCannotWrite : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(SaveThatCannotWrite, KeepsTheTableAndTellsOnce) {
  StoreFixture f;
  const std::string old = Join(NumberedPrograms(3));
  f.fake.PutFile(kItemsFile, old);
  f.fake.PutFile(kBackupFile, old);
  LeesStartGegevens(*f.t);
  f.t->items.ClearItem(2);  // a Shift+click delete
  GetParam().block(f);
  SaveItems(*f.t, 0);
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, std::string("Cannot write ") + kItemsFile);
  EXPECT_EQ(f.fake.boxes.shown[0].icon, BoxIcon::Error);
  EXPECT_EQ(f.t->items[1].Tooltip, "Item 1");
  EXPECT_TRUE(f.t->items[2].Tooltip.empty());
  EXPECT_EQ(f.t->items[3].Tooltip, "Item 3");
  EXPECT_EQ(f.t->items.BarItemCount[1], 2);  // bar 1 is laid out without the deleted item
  EXPECT_EQ(f.t->items.TableEmpty, 0);
  f.fake.files.held.clear();
  f.fake.files.failWrites = false;
  f.fake.files.readOnly.clear();
  EXPECT_EQ(f.fake.FileContent(kItemsFile), old);
  EXPECT_EQ(f.fake.FileContent(kBackupFile), old);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SaveThatCannotWrite,
    ::testing::Values(UnwritableCase{"HeldByAnotherProgram", [](StoreFixture& f) { f.fake.files.held = {kItemsFile}; }},
                      UnwritableCase{"FullDisk", [](StoreFixture& f) { f.fake.files.failWrites = true; }},
                      UnwritableCase{"ReadOnlyFolder", [](StoreFixture& f) { f.fake.files.readOnly = {kUserFolder}; }}),
    [](const ::testing::TestParamInfo<UnwritableCase>& p) { return std::string(p.param.name); });

// A user folder that takes no files: said once, and the program runs with
// the table in memory instead of calling a missing file damaged.
TEST(SaveItems, AFolderThatTakesNoFilesIsToldOnce) {
  StoreFixture f;
  f.fake.files.CreateFolder(kAppFolder);
  f.fake.files.CreateFolder(kUserFolder);
  f.fake.files.readOnly = {kUserFolder};
  LeesStartGegevens(*f.t);
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, std::string("Cannot write in ") + kUserFolder);
  EXPECT_EQ(f.t->items.TableEmpty, 1);
  f.t->items[1].Tooltip = "Kept";
  SaveItems(*f.t, 0);
  LeesStartGegevens(*f.t);
  EXPECT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_FALSE(f.t->items.ReaderGaveUp);
}

TEST(SaveItems, SavedItemsGetEachLineOnce) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  f.t->items[5].Tooltip = "Five";
  f.t->items[5].Programma = "five.exe";
  f.t->items[6].Programma = "no caption.exe";
  SaveItems(*f.t, 5);
  SaveItems(*f.t, 5);
  SaveItems(*f.t, 6);  // an item without a caption is not saved
  EXPECT_EQ(f.FileLines(kSavedItemsFile), std::vector<std::string>{ItemLine(f.t->items[5])});

  // A file without a last line end gets the next item on a line of its own.
  f.fake.PutFile(kSavedItemsFile, "older line");
  SaveItems(*f.t, 5);
  EXPECT_EQ(f.FileLines(kSavedItemsFile), (std::vector<std::string>{"older line", ItemLine(f.t->items[5])}));

  // A saved-items file that cannot be read is left as it is.
  f.fake.files.unreadableMarker = kDamage;
  f.fake.PutFile(kSavedItemsFile, kDamage);
  SaveItems(*f.t, 5);
  f.fake.files.unreadableMarker.clear();
  EXPECT_EQ(f.fake.FileContent(kSavedItemsFile), kDamage);
}

// A caption holding the separator or a line end goes out guarded, so the
// file reads back into the same slots.
TEST(SaveItems, GuardedTextsKeepEveryItemInItsSlot) {
  StoreFixture f;
  f.fake.files.CreateFolder(kUserFolder);
  f.t->items[1].Tooltip = "a><b";
  f.t->items[1].Programma = "one.exe";
  f.t->items[2].Tooltip = "line\r\nbreak";
  f.t->items[2].Programma = "two.exe";
  f.t->items[3].Tooltip = ";wink";
  f.t->items[3].Programma = "three.exe";
  f.t->items[4].Tooltip = "Four";
  f.t->items[4].Programma = "four.exe";
  SaveItems(*f.t, 0);
  EXPECT_EQ(f.FileLines(kItemsFile).size(), 80u);
  EXPECT_EQ(f.t->items[1].Programma, "one.exe");
  EXPECT_EQ(f.t->items[2].Programma, "two.exe");
  EXPECT_EQ(f.t->items[3].Programma, "three.exe");
  EXPECT_EQ(f.t->items[4].Programma, "four.exe");
  EXPECT_EQ(f.t->items.BarItemCount[1], 4);
}

}  // namespace
}  // namespace tovrek
