#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "fixture.h"
#include "store/item_line.h"
#include "store/options_file.h"
#include "store/options_repack.h"
#include "store/start_data.h"

namespace tovrek {
namespace {

// The folder name ends in the same " (Tovrek)" that the fixture sets as UserSuffix, so the two
// have to change together.
constexpr const char* kUserFolder = "C:\\Tovrek\\Anna (Tovrek)";
constexpr const char* kItemsFile = "C:\\Tovrek\\Anna (Tovrek)\\Games.ini";
constexpr const char* kGroupFile = "C:\\Tovrek\\Anna (Tovrek)\\Games.cfg";
constexpr const char* kSavedItems = "C:\\Tovrek\\Saved items.tvk";
constexpr const char* kShortcut = "C:\\Start Menu\\Startup\\Tovrek 5.1.lnk";

// The places on each bar (of 10) that hold an item; place 9 has a caption
// but no program, which still counts when bars are repacked.
constexpr int kPlaces[] = {1, 2, 4, 6, 7, 9};

// The caption records where an item started: bar 2, place 4 gives "2-4". After a repack, a caption
// alone therefore shows which item landed in a slot. Place 9 keeps the Programma of a cleared
// item.
Item ItemAt(int bar, int place) {
  Item item = ClearedItem();
  item.Tooltip = std::to_string(bar) + "-" + std::to_string(place);
  if (place != 9) item.Programma = "C:\\Apps\\" + item.Tooltip + ".exe";
  return item;
}

// Fields in an item line are separated by "><" and the caption is the first one. Without a
// separator, find gives npos and the whole line comes back.
std::string Caption(const std::string& line) { return line.substr(0, line.find("><")); }

// User Anna, group Games with 10 items per bar, loaded as at start-up.
class OptionsRepack : public ::testing::Test, public TovrekFixture {
 public:
  // The order matters: the language module is put in place before SetFile names it, and the paths
  // and both data files are ready before LeesStartGegevens reads them. The numbered texts in the
  // module are the ones the expected message boxes are built from.
  OptionsRepack() {
    fake.PutFile(kTestModule, SmallModule() + "144 Bar\r\n170 Max kept: \r\n622 Fewer to \r\n623  from \r\n625 Some go.\r\n"
                                              "626 Keep them?\r\n");
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.StartupFolder = "C:\\Start Menu\\Startup\\";
    t->core.UserSuffix = " (Tovrek)";
    t->core.ScreenWidth = 1024;
    t->paths.UserName = "Anna";
    t->paths.GroupName = "Games";
    t->paths.UserFolder = kUserFolder;
    t->paths.ItemsFile = kItemsFile;
    t->paths.ItemsBackupFile = std::string(kUserFolder) + "\\Games.bak";
    t->paths.SavedItemsFile = kSavedItems;
    std::vector<std::string> lines;
    for (int bar = 1; bar <= 8; ++bar) {
      for (int place = 1; place <= 10; ++place) {
        bool used = false;
        for (int p : kPlaces) used = used || p == place;
        lines.push_back(ItemLine(used ? ItemAt(bar, place) : ClearedItem()));
      }
    }
    fake.PutFile(kItemsFile, JoinLines(lines));
    fake.PutFile(kGroupFile, "10\r\n");
    LeesStartGegevens(*t);
  }

  // Gives the result of a dialog in which only the items-per-bar text was changed. The settings
  // start as a copy of the loaded options, so a test can alter a field without touching the
  // running program. Call it after any change to the options that the dialog should have seen.
  OptionsDialogSave Save(const std::string& maxText) {
    OptionsDialogSave s;
    s.slotCountAtOpen = t->items.SlotCount();
    s.maxText = maxText;
    s.settings = t->options;
    s.noStartWithWindows = true;
    return s;
  }
  // Reads the file again on each call, so a result taken before a save does not show what the save
  // wrote.
  std::vector<std::string> ItemLines() { return SplitLines(fake.FileContent(kItemsFile)); }
};

TEST_F(OptionsRepack, FewerItemsWithYesKeepsTheRestInTheSavedItems) {
  ASSERT_EQ(t->items.Max(), 10);
  // One of the items that will no longer fit is saved already.
  const std::string saved = ItemLine(ItemAt(2, 9)) + "\r\n";
  // Bar 2's place 9 is the sixth used item of its bar and falls off when only five fit. With its
  // line already saved, the test can tell a skipped duplicate from a second copy.
  fake.PutFile(kSavedItems, saved);
  fake.boxes.answers = {BoxAnswer::Yes};

  EXPECT_EQ(SaveOptionsDialog(*t, Save("5")), SaveOutcome::Saved);

  ASSERT_EQ(fake.boxes.shown.size(), 1u);
  // The text is put together from 622, the new number, 623, the old number, "!", then 625 and,
  // after an empty line, 626.
  EXPECT_EQ(fake.boxes.shown[0].text, "Fewer to 5 from 10!\r\nSome go.\r\n\r\nKeep them?");
  EXPECT_EQ(fake.boxes.shown[0].buttons, BoxButtons::YesNoCancel);
  EXPECT_EQ(fake.boxes.shown[0].icon, BoxIcon::Warning);

  const std::vector<std::string> lines = ItemLines();
  // Eight bars of five places give 40 lines, with no gaps left over from the ten-place layout.
  ASSERT_EQ(lines.size(), 40u);
  for (int bar = 1; bar <= 8; ++bar) {
    // This index counts from zero: bar 2 starts at (2 - 1) * 5 = 5. The used places 1, 2, 4, 6 and
    // 7 move up to fill the five slots, which leaves place 9 over.
    const int first = (bar - 1) * 5;
    const std::string b = std::to_string(bar);
    EXPECT_EQ(Caption(lines[first + 0]), b + "-1");
    EXPECT_EQ(Caption(lines[first + 1]), b + "-2");
    EXPECT_EQ(Caption(lines[first + 2]), b + "-4");
    EXPECT_EQ(Caption(lines[first + 3]), b + "-6");
    EXPECT_EQ(Caption(lines[first + 4]), b + "-7");
  }
  // The items of place 9 went to the saved items, each once.
  const std::vector<std::string> savedLines = SplitLines(fake.FileContent(kSavedItems));
  // One line was there before and seven bars add theirs; a duplicate of "2-9" would make nine.
  ASSERT_EQ(savedLines.size(), 8u);
  // The line already saved stays first and the new ones follow in bar order, skipping bar 2.
  EXPECT_EQ(Caption(savedLines[0]), "2-9");
  EXPECT_EQ(Caption(savedLines[1]), "1-9");
  EXPECT_EQ(Caption(savedLines[7]), "8-9");

  // Everything is reloaded with 5 items per bar.
  EXPECT_EQ(t->options.Max, 5);
  EXPECT_EQ(t->items.Max(), 5);
  // The table counts from 1, so bar 2 now begins at (2 - 1) * 5 + 1 = 6.
  EXPECT_EQ(t->items[6].Tooltip, "2-1");
  EXPECT_EQ(FirstLine(fake.FileContent(kGroupFile)), "5");
}

// Items that no longer fit leave the bars only once they are kept: a
// saved-items file that reads but cannot be written keeps every item where
// it was, and Max as it was, and the message names that file.
TEST_F(OptionsRepack, FewerItemsWithYesKeepEverythingWhenTheSavedItemsCannotBeWritten) {
  const std::string items = fake.FileContent(kItemsFile);
  fake.PutFile(kSavedItems, "");
  fake.files.readOnly = {kSavedItems};
  fake.boxes.answers = {BoxAnswer::Yes, BoxAnswer::Ok};
  EXPECT_EQ(SaveOptionsDialog(*t, Save("5")), SaveOutcome::Saved);
  ASSERT_EQ(fake.boxes.shown.size(), 2u);
  EXPECT_EQ(fake.boxes.shown[1].text, std::string("Max kept: ") + kSavedItems);
  EXPECT_EQ(fake.FileContent(kItemsFile), items);
  EXPECT_EQ(t->options.Max, 10);
  EXPECT_EQ(t->items[19].Tooltip, "2-9");
}

// The bars are packed just as with Yes, but the items that do not fit are not written to the saved
// items, and that file is not even created.
TEST_F(OptionsRepack, FewerItemsWithNoDropsTheRest) {
  fake.boxes.answers = {BoxAnswer::No};
  EXPECT_EQ(SaveOptionsDialog(*t, Save("5")), SaveOutcome::Saved);
  EXPECT_EQ(ItemLines().size(), 40u);
  EXPECT_EQ(Caption(ItemLines()[4]), "1-7");
  EXPECT_FALSE(fake.files.Exists(kSavedItems));
  EXPECT_EQ(t->items.Max(), 5);
}

TEST_F(OptionsRepack, FewerItemsWithCancelChangesNothing) {
  const std::string items = fake.FileContent(kItemsFile);
  const std::string options = fake.FileContent(t->options.OptionsFile);
  fake.boxes.answers = {BoxAnswer::Cancel};
  OptionsDialogSave s = Save("5");
  // A second changed setting shows that Cancel drops the whole dialog result, not just the new
  // number of items.
  s.settings.Trans = 40;
  EXPECT_EQ(SaveOptionsDialog(*t, s), SaveOutcome::Cancelled);
  EXPECT_EQ(fake.FileContent(kItemsFile), items);
  EXPECT_EQ(fake.FileContent(t->options.OptionsFile), options);
  EXPECT_EQ(t->options.Trans, 0);
  EXPECT_EQ(t->options.Max, 10);
}

TEST_F(OptionsRepack, MoreItemsAddEmptySlotsAtTheEndOfEachBar) {
  // This slot is filled in memory only and is not in the items file, so a plain reload from the
  // file would lose it.
  t->items[ItemTable::ClipSlot].Tooltip = "copied";
  EXPECT_EQ(SaveOptionsDialog(*t, Save("12")), SaveOutcome::Saved);
  // Growing a bar loses no item, so no question is asked.
  EXPECT_TRUE(fake.boxes.shown.empty());
  const std::vector<std::string> lines = ItemLines();
  ASSERT_EQ(lines.size(), 96u);
  const std::string empty = ItemLine(ClearedItem());
  for (int bar = 1; bar <= 8; ++bar) {
    for (int place = 1; place <= 12; ++place) {
      // With twelve places per bar, bar 2, place 1 is index 12. Items keep their place numbers
      // here: place 3 stays empty, and the new places 11 and 12 come out as cleared items.
      const std::string& line = lines[static_cast<size_t>((bar - 1) * 12 + place - 1)];
      bool used = false;
      for (int p : kPlaces) used = used || p == place;
      if (used)
        EXPECT_EQ(Caption(line), std::to_string(bar) + "-" + std::to_string(place));
      else
        EXPECT_EQ(line, empty);
    }
  }
  EXPECT_EQ(t->items.Max(), 12);
  EXPECT_EQ(t->items[13].Tooltip, "2-1");
  EXPECT_EQ(t->items[ItemTable::ClipSlot].Tooltip, "copied");  // the item clipboard survives
}

// An items file that reads but cannot be written keeps the old number of
// items per bar, as Cancel does, so that no item slides onto another bar.
class RewriteThatCannotWrite : public OptionsRepack, public ::testing::WithParamInterface<const char*> {};

// The save still ends as Saved, because only the change in the number of items is given up. Table,
// option and file must all stay at ten: if one of them moved to the new number, slot 11 would no
// longer be the start of bar 2.
TEST_P(RewriteThatCannotWrite, KeepsTheOldMaxAndTellsTheUser) {
  const std::string before = fake.FileContent(kItemsFile);
  fake.files.readOnly = {kItemsFile};
  fake.boxes.answers.push_back(BoxAnswer::Yes);  // asked only for fewer items
  EXPECT_EQ(SaveOptionsDialog(*t, Save(GetParam())), SaveOutcome::Saved);
  ASSERT_FALSE(fake.boxes.shown.empty());
  // The last box is checked, since with fewer items the question comes before this message.
  EXPECT_EQ(fake.boxes.shown.back().text, std::string("Max kept: ") + kItemsFile);
  EXPECT_EQ(t->options.Max, 10);
  EXPECT_EQ(t->items.Max(), 10);
  EXPECT_EQ(t->items[11].Tooltip, "2-1");
  // Slot 79 is bar 8, place 9. It is near the end of the table, where a wrong bar width would
  // shift items the furthest.
  EXPECT_EQ(t->items[80 - 10 + 9].Tooltip, "8-9");
  EXPECT_EQ(fake.FileContent(kItemsFile), before);
}

// "12" takes the path without a question and "8" the path with one.
INSTANTIATE_TEST_SUITE_P(MoreAndFewer, RewriteThatCannotWrite, ::testing::Values("12", "8"));

// Every item must be on its own bar: its caption names the bar.
void ExpectEveryItemOnItsBar(const Tovrek& t, const std::string& when) {
  int items = 0;
  for (int slot = 1; slot <= t.items.SlotCount(); ++slot) {
    const std::string& caption = t.items[slot].Tooltip;
    if (caption.empty()) continue;
    ++items;
    EXPECT_EQ(caption.substr(0, caption.find('-')), std::to_string((slot - 1) / t.items.Max() + 1))
        << when << ": slot " << slot << " of " << t.items.Max() << " per bar";
  }
  EXPECT_GT(items, 0) << when;
}

// The program ended after the items file was rewritten and before the
// group options file took the new Max (here the group file refuses the
// write, as a kill would leave it): the next start reads the items file in
// the layout it was written in, and puts the group file right.
class EndedBetweenTheWrites : public OptionsRepack, public ::testing::WithParamInterface<const char*> {};

TEST_P(EndedBetweenTheWrites, TheNextStartReadsEveryItemOnItsBar) {
  fake.files.readOnly = {kGroupFile};
  fake.boxes.answers.push_back(BoxAnswer::No);  // asked only for fewer items
  SaveOptionsDialog(*t, Save(GetParam()));
  ExpectEveryItemOnItsBar(*t, "after the save");

  fake.files.readOnly.clear();
  LeesStartGegevens(*t);
  ExpectEveryItemOnItsBar(*t, "after the next start");
  EXPECT_EQ(t->items.Max(), std::stoi(GetParam()));
  EXPECT_EQ(SplitLines(fake.FileContent(kGroupFile)).at(0), GetParam());
  EXPECT_EQ(ItemLines().size(), 8u * std::stoul(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(MoreAndFewer, EndedBetweenTheWrites, ::testing::Values("12", "8"));

// Without the note of the change, no change is made.
TEST_F(OptionsRepack, ANoteThatCannotBeWrittenKeepsTheOldMax) {
  const std::string before = fake.FileContent(kItemsFile);
  fake.files.readOnly = {"C:\\Tovrek\\Anna (Tovrek)\\Games.lay"};
  EXPECT_EQ(SaveOptionsDialog(*t, Save("12")), SaveOutcome::Saved);
  EXPECT_EQ(t->items.Max(), 10);
  EXPECT_EQ(fake.FileContent(kItemsFile), before);
  EXPECT_EQ(fake.boxes.shown.back().text, std::string("Max kept: ") + kItemsFile);
}

// A note left by a change that never reached the items file keeps the old
// layout, and goes.
TEST_F(OptionsRepack, ANoteBeforeTheItemsFileKeepsTheOldLayout) {
  fake.PutFile("C:\\Tovrek\\Anna (Tovrek)\\Games.lay", "10\r\n12\r\n");
  LeesStartGegevens(*t);
  EXPECT_EQ(t->items.Max(), 10);
  ExpectEveryItemOnItsBar(*t, "after the start");
  EXPECT_FALSE(fake.files.Exists("C:\\Tovrek\\Anna (Tovrek)\\Games.lay"));
}

struct MaxTextCase {
  const char* text;
  int max;
};

class MaxText : public OptionsRepack, public ::testing::WithParamInterface<MaxTextCase> {};

// An empty, zero or oversized TxtMax never empties the bars.
TEST_P(MaxText, KeepsEveryItem) {
  // Each text ends as 10, the number already in use, so nothing is repacked: no box, still 80
  // lines, and "1-9" still in slot 9 instead of moved up to slot 6.
  EXPECT_EQ(SaveOptionsDialog(*t, Save(GetParam().text)), SaveOutcome::Saved);
  EXPECT_TRUE(fake.boxes.shown.empty());
  EXPECT_EQ(t->options.Max, GetParam().max);
  EXPECT_EQ(ItemLines().size(), 80u);
  EXPECT_EQ(t->items[9].Tooltip, "1-9");
}

INSTANTIATE_TEST_SUITE_P(Cases, MaxText,
                         ::testing::Values(MaxTextCase{"", 10}, MaxTextCase{"0", 10}, MaxTextCase{"-3", 10},
                                           MaxTextCase{"99999", 10}, MaxTextCase{"10 items", 10}));

// The width stays ten while the gaps close. Places 1, 2, 4, 6, 7 and 9 become 1 to 6, slot 7 is
// left cleared, and bar 2 still begins at slot 11.
TEST_F(OptionsRepack, CompactingMovesEachBarsItemsToItsStart) {
  RepackItems(*t, 10, 10, kRepackCompact);
  EXPECT_EQ(ItemLines().size(), 80u);
  EXPECT_EQ(t->items[3].Tooltip, "1-4");
  EXPECT_EQ(t->items[6].Tooltip, "1-9");
  EXPECT_EQ(t->items[7].Tooltip, "");
  EXPECT_EQ(t->items[11].Tooltip, "2-1");
}

// Zero in a field that needs a positive value becomes a default, such as 25 or 15, while negative
// values in the other fields become 0. The bar name is not taken from the dialog's copy; the
// program's own name stays.
TEST_F(OptionsRepack, DialogSettingsAreCorrected) {
  OptionsDialogSave s = Save("10");
  s.settings.AnimatieSnelheid = 0;
  s.settings.Focus = 0;
  s.settings.IcoGrootte = 0;
  s.settings.Hoek = -4;
  s.settings.Gevoeligheid = -1;
  s.settings.KolomBreedte = -2;
  s.settings.HerstartInterval = 0;
  s.settings.BarName[1] = "not the dialog's";
  SaveOptionsDialog(*t, s);
  const Options& o = t->options;
  EXPECT_EQ(o.AnimatieSnelheid, 25);
  EXPECT_EQ(o.Focus, 1);
  EXPECT_EQ(o.IcoGrootte, 32);
  EXPECT_EQ(o.Hoek, 0);
  EXPECT_EQ(o.Gevoeligheid, 0);
  EXPECT_EQ(o.KolomBreedte, 0);
  EXPECT_EQ(o.HerstartInterval, 15);
  EXPECT_EQ(o.BarName[1], "Bar &1");
  EXPECT_FALSE(t->core.TrayRefresh);  // used up by the reload
}

// A shortcut that already exists is replaced. The typed arguments lose their outer blanks but keep
// the one between them.
TEST_F(OptionsRepack, StartWithWindowsMakesTheShortcutAgain) {
  fake.PutFile(kShortcut, "old");
  OptionsDialogSave s = Save("10");
  s.noStartWithWindows = false;
  s.startupArguments = "  Anna/Games /LOCK ";
  SaveOptionsDialog(*t, s);
  // This must stop the test when the shortcut is missing, because the lookup with [] below would
  // otherwise add an empty entry.
  ASSERT_EQ(fake.shellLinks.created.count(kShortcut), 1u);
  const ShellLink& link = fake.shellLinks.created[kShortcut];
  EXPECT_EQ(link.target, "C:\\Tovrek\\Tovrek.exe");
  EXPECT_EQ(link.arguments, "Anna/Games /LOCK");
  EXPECT_EQ(link.workingFolder, "");
  EXPECT_EQ(link.iconFile, "");
  EXPECT_EQ(link.showCommand, 1);
}

TEST_F(OptionsRepack, NoStartWithWindowsRemovesTheShortcut) {
  fake.PutFile(kShortcut, "old");
  // Save() sets noStartWithWindows, so no further change is needed to reach the removal.
  SaveOptionsDialog(*t, Save("10"));
  EXPECT_FALSE(fake.files.Exists(kShortcut));
  EXPECT_TRUE(fake.shellLinks.created.empty());
}

}  // namespace
}  // namespace tovrek
