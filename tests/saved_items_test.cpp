// The saved-items file, its dialog in both modes, and the item check.
#include <gtest/gtest.h>

#include <functional>

#include "actions/item_menu.h"
#include "actions/item_menu_actions.h"
#include "dialogs/item_editor_form.h"
#include "dialogs/saved_items_dialog.h"
#include "drop_fixture.h"
#include "store/item_check.h"
#include "store/item_line.h"
#include "store/items_file.h"
#include "store/saved_items.h"

namespace tovrek {
namespace {

// A whole item line with a caption and a program.
std::string LineOf(const std::string& caption, const std::string& program) {
  // Starting from a cleared item leaves the other fields at their cleared values, so two lines
  // differ in caption and program alone. The line end is added here, which lets tests join several
  // of these results into one file content.
  Item item = ClearedItem();
  item.Tooltip = caption;
  item.Programma = program;
  return ItemLine(item) + "\r\n";
}

// The tests act on the program state in t and read the outcome back from fake, which stands in for
// files, message boxes, forms and the clock. Lines builds known file contents and SavedLines reads
// the result, so expectations compare what reached the file and not what the dialog holds.
class SavedItems : public DropFixture, public ::testing::Test {
 public:
  // Both ends are included: Lines(1, 3) gives Item1 to Item3 with programs C:\p1.exe to C:\p3.exe.
  // When from is greater than to, the result is empty.
  std::string Lines(int from, int to) {
    std::string out;
    for (int k = from; k <= to; ++k) out += LineOf("Item" + std::to_string(k), "C:\\p" + std::to_string(k) + ".exe");
    return out;
  }
  std::vector<std::string> SavedLines() { return SplitLines(fake.FileContent(kDropSavedItems)); }
};

// A file over the limit is cut once to its newest 906 lines, when a line is
// appended or the list is saved; the dialog shows those lines, and opening
// it writes nothing.
TEST_F(SavedItems, AFileOverTheLimitIsCutOnceToItsNewestLinesAndNotByOpeningTheDialog) {
  // With 1005 lines and a limit of 906, the newest lines are Item100 to Item1005, since 1005 - 906
  // + 1 = 100. Item1000 is the 901st of these, which is the number shown behind its caption.
  fake.PutFile(kDropSavedItems, Lines(1, 1005));
  {
    FrmBackupItems dialog(*t, SavedItemsMode::Normal);
    dialog.Load();
    EXPECT_EQ(SavedLines().size(), 1005u);
    EXPECT_EQ(dialog("CmbTitels").list.size(), 906u);
    EXPECT_EQ(dialog.caption, t->Text(970) + " (906)");
    dialog("CmbTitels").listIndex = 1;  // "Item1000 (901)", after "Item100 (1)"
    dialog.CmdWis_Click();
    dialog.CmdBewaar_Click();
    // Deleting Item1000 leaves 905 of the 906 lines. Item1001 stood at index 901 and moves up to
    // 900, so this check shows that the right line went and that file order was kept although the
    // dialog sorts by caption.
    const auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 905u);
    EXPECT_EQ(lines.front().substr(0, 9), "Item100><");
    EXPECT_EQ(lines[900].substr(0, 10), "Item1001><");
  }
  // The new line counts towards the limit, so 905 old lines stay beside Fresh. From 5000 lines the
  // oldest kept is 5000 - 904 = Item4096, and from 1000 lines it is Item96.
  for (int appended : {5000, 1000}) {
    fake.PutFile(kDropSavedItems, Lines(1, appended));
    Put(1, "Fresh");
    t->CurrentItem = 1;
    SaveCurrentItem(*t);
    const auto lines = SavedLines();
    ASSERT_EQ(lines.size(), 906u) << appended;
    EXPECT_EQ(lines.front(), SplitLines(Lines(appended - 904, appended - 904))[0]) << appended;
    EXPECT_EQ(lines.back().substr(0, 7), "Fresh><") << appended;
    FrmBackupItems(*t, SavedItemsMode::Normal).Load();
    EXPECT_EQ(SavedLines(), lines) << appended;
  }
}

TEST_F(SavedItems, AnItemIsSavedOnceAndOnlyWithACaption) {
  Put(1, "Once");
  t->CurrentItem = 1;
  SaveCurrentItem(*t);
  SaveCurrentItem(*t);
  // This slot has a program but no caption, so saving it must add nothing. Together with the
  // repeated save of slot 1, one line is expected in the file.
  t->items[2].Programma = "C:\\NoCaption.exe";
  t->CurrentItem = 2;
  SaveCurrentItem(*t);
  EXPECT_EQ(SavedLines().size(), 1u);
}

TEST_F(SavedItems, ThePutBackItemGoesInAtCurrentItemAndTheEntriesAreSortedByCaption) {
  fake.PutFile("C:\\Apps\\Zeta.exe", "");
  fake.PutFile(kDropSavedItems, LineOf("Zeta", "C:\\Apps\\Zeta.exe") + LineOf("Alpha", "C:\\Gone.exe"));
  Put(1, "A");
  Put(2, "B");
  t->CurrentItem = 2;
  FrmBackupItems dialog(*t, SavedItemsMode::Normal);
  dialog.Load();
  EXPECT_EQ(dialog("CmbTitels").list, (std::vector<std::string>{"Alpha (2)", "Zeta (1)"}));
  // Alpha's program is gone: No keeps it out, Yes puts it back all the same.
  fake.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
  // The test sets no listIndex, so OK works on the entry selected after Load, which is Alpha at
  // the top of the sorted list.
  dialog.CmdOK_Click();
  EXPECT_EQ(Captions(1, 3), (std::vector<std::string>{"A", "B", ""}));
  dialog.CmdOK_Click();
  // Alpha takes slot 2, the current item, and B moves up to slot 3 instead of being overwritten.
  // CurrentItem stays at 2 and so points at the item just put back.
  EXPECT_EQ(Captions(1, 3), (std::vector<std::string>{"A", "Alpha", "B"}));
  EXPECT_EQ(t->CurrentItem, 2);
  EXPECT_EQ(BoxesWith(t->Text(246) + "\r" + t->Text(250)), 2);
}

TEST_F(SavedItems, DeletingEntriesSavesOnlyTheRestAndCancelAsksFirst) {
  fake.PutFile(kDropSavedItems, Lines(1, 3));
  FrmBackupItems dialog(*t, SavedItemsMode::Normal);
  dialog.Load();
  dialog("CmbTitels").listIndex = 1;  // Item2
  dialog.CmdWis_Click();
  EXPECT_EQ(dialog.caption, t->Text(970) + " (2)");
  EXPECT_TRUE(dialog("CmdBewaar").enabled);
  // Yes answers Cancel's question about the unsaved deletion. The dialog then writes the remaining
  // two entries and closes, so Item2 is gone from the file without a click on Save.
  fake.boxes.answers = {BoxAnswer::Yes};
  dialog.CmdAnnuleer_Click();
  EXPECT_EQ(BoxesWith(t->Text(251)), 1);
  EXPECT_EQ(fake.FileContent(kDropSavedItems), Lines(1, 1) + Lines(3, 3));
  EXPECT_TRUE(dialog.IsUnloaded());
}

// A saved-items file that reads but cannot be written: Save says so, naming
// the file, and the dialog keeps its change.
TEST_F(SavedItems, ASaveThatCannotWriteSaysSoAndKeepsTheChange) {
  fake.PutFile(kDropSavedItems, Lines(1, 3));
  fake.files.readOnly = {kDropSavedItems};
  FrmBackupItems dialog(*t, SavedItemsMode::Normal);
  dialog.Load();
  dialog("CmbTitels").listIndex = 1;
  dialog.CmdWis_Click();
  dialog.CmdBewaar_Click();
  EXPECT_EQ(BoxesWith(t->Text(168)), 1);
  // Save stays enabled after the failed write because the deletion is still pending, while the
  // file keeps its three lines.
  EXPECT_TRUE(dialog("CmdBewaar").enabled);
  EXPECT_EQ(fake.FileContent(kDropSavedItems), Lines(1, 3));
}

// Every way of deleting an item keeps a copy first; with a saved-items file
// that reads but cannot be written, the items stay and the user is told,
// the saved-items file named.
TEST_F(SavedItems, NoDeletionGoesAheadWithoutACopyInTheSavedItems) {
  // Each row drives one way of deleting through the menu entries or the editor form, and the loop
  // below puts the same demands on all of them. The name is printed with a failed expectation, as
  // the rows share the same checks.
  const struct {
    const char* name;
    std::function<void(SavedItems&)> run;
  } cases[] = {
      {"cut on the bar", [](SavedItems& f) { CarryOutItemEntry(*f.t, item_entry::Cut); }},
      {"paste over on the bar", [](SavedItems& f) { CarryOutItemEntry(*f.t, item_entry::PasteOver); }},
      {"delete on the bar", [](SavedItems& f) { CarryOutItemEntry(*f.t, item_entry::Delete); }},
      {"empty the bar", [](SavedItems& f) { CarryOutItemEntry(*f.t, item_entry::EmptyBar); }},
      {"save the bar", [](SavedItems& f) { CarryOutItemEntry(*f.t, item_entry::SaveBar); }},
      {"the editor's Delete", [](SavedItems& f) { FrmItemsWijzigen(*f.t).CmdVerwijderen_Click(); }},
      {"the editor's cut", [](SavedItems& f) { FrmItemsWijzigen(*f.t).ItemMenuChoice(item_entry::Cut); }},
      {"the editor's delete entry", [](SavedItems& f) { FrmItemsWijzigen(*f.t).ItemMenuChoice(item_entry::Delete); }},
      {"the editor's paste over", [](SavedItems& f) { FrmItemsWijzigen(*f.t).ItemMenuChoice(item_entry::PasteOver); }},
      {"the editor's empty bar", [](SavedItems& f) { FrmItemsWijzigen(*f.t).ItemMenuChoice(item_entry::EmptyBar); }},
      {"leaving an erased program", [](SavedItems& f) {
         // The erased program exists only as an edit in the form's text box. The form is therefore
         // loaded first, the box emptied, and the move to the next item makes the form deal with
         // the erased slot.
         FrmItemsWijzigen e(*f.t);
         e.Load();
         e("TxtProgramma").text = "";
         e.CmdPijlRechts_Click();
       }},
  };
  for (const auto& c : cases) {
    Put(1, "First");
    Put(2, "Second");
    // The paste-over rows need something in the clip slot. Holding Second there makes a paste that
    // went ahead visible, because slot 1 would no longer read First.
    t->items.CopyItem(2, ItemTable::ClipSlot);
    SaveItems(*t, 0);
    // The content is taken after SaveItems and before the row runs, so the comparison below shows
    // whether the row changed the items file.
    const std::string items = fake.FileContent(kDropItemsFile);
    fake.PutFile(kDropSavedItems, Lines(1, 2));
    fake.files.readOnly = {kDropSavedItems};
    fake.boxes.shown.clear();
    // Yes lets a deletion that asks first go on, so the items stay because the copy failed and not
    // because the user declined.
    fake.boxes.answers = {BoxAnswer::Yes, BoxAnswer::Ok};
    t->CurrentItem = 1;
    t->CurrentBar = 1;
    c.run(*this);
    EXPECT_EQ(Captions(1, 3), (std::vector<std::string>{"First", "Second", ""})) << c.name;
    EXPECT_EQ(t->items[1].Programma, "C:\\Apps\\First.exe") << c.name;
    EXPECT_EQ(BoxesWith(t->Text(168) + kDropSavedItems), 1) << c.name;
    EXPECT_TRUE(fake.FileContent(kDropItemsFile) == items) << c.name;
    // The rows share one program state and one fake. Lifting the write block and resetting the
    // slot mode keeps one row's leftovers from deciding the next row's result.
    fake.files.readOnly.clear();
    t->bar.SlotMode = slot_mode::Off;
  }
}

// The expected result is stored for AutoCheck1 off alone. With it on, Found is the one result that
// passes, so no second column is needed.
struct SearchCase {
  PathSearch found;
  bool passesWithAutoCheck1Off;
};

TEST_F(SavedItems, TheCheckSortsSearchErrorsAsAutoCheck1Asks) {
  const SearchCase cases[] = {{PathSearch::Found, true},         {PathSearch::Missing, false},
                              {PathSearch::DriveAbsent, true},   {PathSearch::Unreachable, true},
                              {PathSearch::Denied, true},        {PathSearch::BadName, true}};
  for (const SearchCase& c : cases) {
    for (int autoCheck1 : {0, 1}) {
      t->options.AutoCheck1 = static_cast<uint8_t>(autoCheck1);
      fake.files.searchResults["C:\\Icons\\x.ico"] = c.found;
      // Denied, for example, passes with AutoCheck1 at 0 and fails at 1. Missing fails with either
      // setting, and Found passes with either.
      const bool expected = c.found == PathSearch::Found || (autoCheck1 == 0 && c.passesWithAutoCheck1Off);
      EXPECT_EQ(PathPasses(*t, "C:\\Icons\\x.ico", false), expected)
          << static_cast<int>(c.found) << " with AutoCheck1 " << autoCheck1;
    }
  }
  // A program that is a folder passes; an icon that is one does not need to.
  fake.PutFile("C:\\Folder\\keep.txt", "");
  // The search for the folder's own path reports Missing, yet the file put inside makes the folder
  // exist. The last argument decides: true, for a program, accepts a folder, and false, for an
  // icon, does not.
  fake.files.searchResults["C:\\Folder"] = PathSearch::Missing;
  EXPECT_TRUE(PathPasses(*t, "C:\\Folder", true));
  EXPECT_FALSE(PathPasses(*t, "C:\\Folder", false));
  // A drive that is not there at all.
  t->options.AutoCheck1 = 0;
  // No search result is set for this path. The expectations match those for DriveAbsent above: it
  // passes with AutoCheck1 at 0 and fails at 1.
  EXPECT_TRUE(PathPasses(*t, "Q:\\Away\\prog.exe", true));
  t->options.AutoCheck1 = 1;
  EXPECT_FALSE(PathPasses(*t, "Q:\\Away\\prog.exe", true));
}

TEST_F(SavedItems, TheCheckListsMissingSlotsAndUndoesItsDeletionsUnlessSaved) {
  Put(1, "Here");
  Put(2, "Gone", false);
  Put(3, "Spacer", false).Spatie = 1;  // a spacer's program is never looked for
  Put(4, "NoIcon").Icoon = "C:\\Missing.ico";
  SaveItems(*t, 0);
  const std::string before = fake.FileContent(kDropItemsFile);
  std::vector<std::string> listed;
  // The script plays the user while CheckAllItems has the dialog open, so its expectations see the
  // state during the check: the temporary file is there and the bar takes no drops. After the
  // check, both are expected to be back as they were.
  fake.forms.scripts["FrmBackupItems"] = [&](Form& form) {
    auto& d = static_cast<FrmBackupItems&>(form);
    listed = d("CmbTitels").list;
    EXPECT_TRUE(fake.files.Exists("C:\\Tovrek\\TvkTemp.tvk"));
    EXPECT_FALSE(d("CmdOK").visible);
    EXPECT_TRUE(d("CmdGaNaar").visible);
    EXPECT_EQ(t->bar.OLEDropMode, 0);
    // Deleting clears the slots in memory at once, before any Save. Answering No to Cancel's
    // question then has to bring them back.
    d.CmdWisAlles_Click();
    EXPECT_TRUE(t->items[2].Tooltip.empty());
    fake.boxes.answers = {BoxAnswer::No};
    d.CmdAnnuleer_Click();
  };
  CheckAllItems(*t);
  // The number behind a caption counts the listed entries and is not the slot: NoIcon is entry 2
  // but sits in slot 4. MissingSlots holds the slots in list order and links the two.
  EXPECT_EQ(listed, (std::vector<std::string>{"Gone (1)", "NoIcon (2)"}));
  EXPECT_EQ(t->check.MissingSlots, (std::vector<int>{2, 4}));
  EXPECT_EQ(fake.FileContent(kDropItemsFile), before);
  EXPECT_EQ(t->items[2].Tooltip, "Gone");  // read again: the clearing is undone
  EXPECT_FALSE(fake.files.Exists("C:\\Tovrek\\TvkTemp.tvk"));
  EXPECT_EQ(t->bar.OLEDropMode, 1);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
}

TEST_F(SavedItems, SavingTheCheckClearsTheSlotsAndKeepsThemInTheSavedItems) {
  Put(1, "Gone", false);
  SaveItems(*t, 0);
  fake.forms.scripts["FrmBackupItems"] = [](Form& form) {
    auto& d = static_cast<FrmBackupItems&>(form);
    d.CmdWis_Click();
    d.CmdBewaar_Click();
    // Nothing is unsaved at this point, so no answer is queued for a question from Cancel.
    d.CmdAnnuleer_Click();
  };
  CheckAllItems(*t);
  EXPECT_TRUE(t->items[1].Tooltip.empty());
  // A cleared slot still has its line in the items file, with empty fields. That keeps the line
  // index equal to the slot number minus one.
  EXPECT_EQ(SplitLines(fake.FileContent(kDropItemsFile))[0].substr(0, 4), "><><");
  ASSERT_EQ(SavedLines().size(), 1u);
  EXPECT_EQ(SavedLines()[0].substr(0, 6), "Gone><");
  EXPECT_EQ(BoxesWith(t->Text(994)), 1);
}

// Cancel undoes every deletion made since the last Save, also after one.
TEST_F(SavedItems, TheChecksCancelUndoesTheDeletionsAfterTheLastSave) {
  Put(1, "GoneA", false);
  Put(2, "GoneB", false);
  SaveItems(*t, 0);
  fake.forms.scripts["FrmBackupItems"] = [this](Form& form) {
    auto& d = static_cast<FrmBackupItems&>(form);
    d.CmdWis_Click();  // GoneA, saved
    d.CmdBewaar_Click();
    d.CmdWis_Click();  // GoneB, not saved
    fake.boxes.answers = {BoxAnswer::No, BoxAnswer::Ok};
    d.CmdAnnuleer_Click();
  };
  CheckAllItems(*t);
  // GoneA was saved as deleted and stays cleared, while GoneB comes back. Cancel therefore returns
  // to the state of the last Save, not to the one before the check.
  EXPECT_EQ(Captions(1, 2), (std::vector<std::string>{"", "GoneB"}));
  // Saving once more shows that the restored item is also what the table in memory would write, at
  // index 1 for slot 2.
  SaveItems(*t, 0);
  EXPECT_EQ(SplitLines(fake.FileContent(kDropItemsFile))[1].substr(0, 7), "GoneB><");
}

// A Save that compacts the bars moves the listed items: each deletion still
// clears the item its entry names.
TEST_F(SavedItems, AfterACompactingSaveTheChecksDeletionsFollowTheItems) {
  // With AutoSchik on, the first Save closes the gap left by X, turning a, X, b, Y, c into a, b,
  // Y, c. Y moves from slot 4 to slot 3 and c takes slot 4, so a deletion that still used the old
  // slot number would clear c.
  t->options.AutoSchik = 1;
  Put(1, "a");
  Put(2, "X", false);
  Put(3, "b");
  Put(4, "Y", false);
  Put(5, "c");
  SaveItems(*t, 0);
  fake.forms.scripts["FrmBackupItems"] = [](Form& form) {
    auto& d = static_cast<FrmBackupItems&>(form);
    d.CmdWis_Click();  // X
    d.CmdBewaar_Click();
    d.CmdWis_Click();  // Y, now in slot 3
    d.CmdBewaar_Click();
    d.CmdAnnuleer_Click();
  };
  CheckAllItems(*t);
  EXPECT_EQ(Captions(1, 5), (std::vector<std::string>{"a", "b", "c", "", ""}));
  ASSERT_EQ(SavedLines().size(), 2u);
  EXPECT_EQ(SavedLines()[1].substr(0, 3), "Y><");
}

// The check's Save clears slots only once their copies are in the saved
// items: a saved-items file that cannot be written keeps every item.
TEST_F(SavedItems, TheChecksSaveKeepsTheItemsWhenTheirCopiesCannotBeKept) {
  Put(1, "Gone", false);
  SaveItems(*t, 0);
  fake.PutFile(kDropSavedItems, Lines(1, 1));
  fake.files.readOnly = {kDropSavedItems};
  fake.forms.scripts["FrmBackupItems"] = [](Form& form) {
    auto& d = static_cast<FrmBackupItems&>(form);
    d.CmdWis_Click();
    d.CmdBewaar_Click();
    d.CmdAnnuleer_Click();
  };
  // Ok closes the message about the failed write. The deletion is still unsaved, so Cancel asks
  // its question, and No restores the item.
  fake.boxes.answers = {BoxAnswer::Ok, BoxAnswer::No};
  CheckAllItems(*t);
  EXPECT_EQ(BoxesWith(t->Text(168)), 1);
  EXPECT_EQ(t->items[1].Tooltip, "Gone");
  EXPECT_EQ(SplitLines(fake.FileContent(kDropItemsFile))[0].substr(0, 6), "Gone><");
  EXPECT_EQ(fake.FileContent(kDropSavedItems), Lines(1, 1));
}

TEST_F(SavedItems, ANothingMissingResultIsToldOnlyWhenTheCheckWasAskedFor) {
  Put(1, "Here");
  // The check on its own stays silent when nothing is missing, and the asked-for one reports it
  // once. CheckRequested must be false again afterwards so that the request does not carry over to
  // a later check.
  CheckAllItems(*t);
  EXPECT_EQ(BoxesWith(t->Text(995)), 0);
  CheckAllItemsAsked(*t);
  EXPECT_EQ(BoxesWith(t->Text(995)), 1);
  EXPECT_FALSE(t->check.CheckRequested);
  EXPECT_TRUE(fake.forms.shownForms.empty());
}

TEST_F(SavedItems, ALockedProgramChecksNothing) {
  // The slot has to be one the check would list. With nothing missing no dialog would open anyway,
  // and the test would not show the effect of Locked.
  Put(1, "Gone", false);
  t->bar.Locked = true;
  CheckAllItems(*t);
  EXPECT_TRUE(fake.forms.shownForms.empty());
}

}  // namespace
}  // namespace tovrek
