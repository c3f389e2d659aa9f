// The item editor: loading and storing a slot, validation, the item kinds,
// the field rules, moving between slots, its item menu and drops onto it.
#include <gtest/gtest.h>

#include "actions/item_menu.h"
#include "bar/tray_icon.h"
#include "core/text_helpers.h"
#include "dialogs/item_editor.h"
#include "dialogs/file_browser.h"
#include "dialogs/item_editor_form.h"
#include "drop_fixture.h"
#include "store/items_file.h"

namespace tovrek {
namespace {

// Works on an editor over a table with three items in bar 1. Most tests load the editor without
// showing it as a dialog and then act on its controls and handlers directly; the helpers here set
// a control and run its handler as a user's action would.
class Editor : public DropFixture, public ::testing::Test {
 public:
  Editor() {
    Put(1, "First");
    Put(2, "Second");
    Put(3, "Third");
    // The items file then agrees with the table, so tests can see whether it was written and read
    // it back to undo changes.
    SaveItems(*t, 0);
    // Open does not go through OpenItemEditor, so the slot mode that would be on while the dialog
    // is up is set by hand.
    t->bar.SlotMode = slot_mode::Dialog;
    t->options.SpatieIcoon = "C:\\Icons\\spacer.ico";
    t->options.SpatieIcoonIndex = 4;
  }
  // CurrentItem must be set before Load, which shows that slot. Each call replaces the previous
  // editor, so references from an earlier Open are no longer valid.
  FrmItemsWijzigen& Open(int slot) {
    t->CurrentItem = slot;
    editor = std::make_unique<FrmItemsWijzigen>(*t);
    editor->Load();
    return *editor;
  }
  void Type(const std::string& box, const std::string& text) {
    Control& c = (*editor)(box);
    // The text goes in before the handler runs, since the handler reads the control. Assigning
    // text without this helper runs no handler, which some tests use to prepare a field.
    c.text = text;
    if (c.onChange) c.onChange();
  }
  void Tick(const std::string& box, int value) {
    Control& c = (*editor)(box);
    c.value = value;
    if (c.onClick) c.onClick();
  }
  // The lines of the file that keeps copies of removed items, not those of the items file itself.
  std::vector<std::string> SavedLines() { return SplitLines(fake.FileContent(kDropSavedItems)); }
  std::unique_ptr<FrmItemsWijzigen> editor;
};

TEST_F(Editor, LoadingShowsTheSlotWithItsNumberInThreeDigits) {
  FrmItemsWijzigen& e = Open(3);
  EXPECT_EQ(e("TxtNummer").text, "003");
  EXPECT_EQ(e("TxtTooltip").text, "Third");
  EXPECT_EQ(e("TxtProgramma").text, "C:\\Apps\\Third.exe");
  EXPECT_EQ(e("TxtBalkNaam").text, "Bar 1");
  EXPECT_EQ(e.caption, t->Text(201));
  EXPECT_EQ(e("CmdBewaar").toolTip, t->PaddedText(214));
  EXPECT_FALSE(e("CmdBewaar").enabled);
  EXPECT_EQ(e("OptStartMode", 0).value, 1);
  // A click on a field's label puts the focus in the field, its text selected.
  e.TakeFocusRequest();
  e("LblProgramma").onClick();
  Control* focus = e.TakeFocusRequest();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->name, "TxtProgramma");
  EXPECT_TRUE(focus->selectOnFocus);
}

// Entering any field the user types in (a click, Tab or its label) selects
// its whole text, so that typing replaces it; the slot number is read-only.
// The box shows a bar name as it reads; a name left as it reads keeps its
// access key for the menus, a typed one reads in the menus as typed.
TEST_F(Editor, TheBarNameBoxShowsTheNameAsItReads) {
  t->options.BarName[1] = "R&&D &Tools";
  FrmItemsWijzigen& e = Open(3);
  EXPECT_EQ(e("TxtBalkNaam").text, "R&D Tools");
  Type("TxtBalkNaam", " R&D Tools ");
  EXPECT_EQ(e.BarNames[1], "R&&D &Tools");
  Type("TxtBalkNaam", "Tom & Jerry");
  EXPECT_EQ(e.BarNames[1], "Tom && Jerry");
  Type("TxtBalkNaam", "");
  EXPECT_EQ(e.BarNames[1], "Tom && Jerry");
}

// A button or box whose caption is only a letter or a symbol ("S", "...",
// "<<", "?") says in its tool tip what it is; numbers name themselves.
TEST_F(Editor, EveryLetterOrSymbolCaptionHasATip) {
  FrmItemsWijzigen& e = Open(3);
  int checked = 0;
  for (const auto& c : e.Controls()) {
    const bool clickable = c->kind == ControlKind::CommandButton || c->kind == ControlKind::CheckBox ||
                           c->kind == ControlKind::OptionButton;
    const std::string shown = AsItReads(c->caption);
    const bool bare = !shown.empty() && (shown.size() == 1 || shown.find_first_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos);
    if (!clickable || !bare || !e.UsableByUser(*c)) continue;
    ++checked;
    EXPECT_NE(Trim(c->toolTip), "") << c->name << "(" << c->index << ") \"" << c->caption << "\"";
  }
  EXPECT_GE(checked, 10);  // the hot-key boxes, the browse, arrow, help and tip buttons
  EXPECT_EQ(e("ChkHotkey", 0).toolTip, t->PaddedText(326));
  EXPECT_EQ(e("ChkHotkey", 4).toolTip, t->PaddedText(330));
}

// Entering any field the user types in (a click, Tab or its label) selects
// its whole text, so that typing replaces it; the slot number is read-only.
TEST_F(Editor, EveryTypedFieldIsEnteredWithItsWholeTextSelected) {
  FrmItemsWijzigen& e = Open(1);
  int boxes = 0;
  for (const auto& c : e.Controls()) {
    if (c->kind != ControlKind::TextBox) continue;
    ++boxes;
    EXPECT_EQ(c->selectOnFocus, !c->locked) << c->name;
  }
  // The count keeps the loop from passing on too few boxes; a text box added to the editor must be
  // counted here.
  EXPECT_EQ(boxes, 10);
}

// The explanation button shows the tray icon's active picture of the
// chosen pair; no other control of the editor is given an icon.
TEST_F(Editor, TheExplanationButtonShowsTheActiveTrayPicture) {
  const struct {
    uint8_t trayIcoon;
    const char* picture;
  } cases[] = {{0, "tray 0"}, {1, "tray 4"}, {2, "tray 5"}, {5, "tray 1"}};
  for (const auto& c : cases) {
    t->options.TrayIcoon = c.trayIcoon;
    // The pictures are set again after the option changes and before the editor loads, so that the
    // new editor finds the active one.
    SetTrayPictures(*t);
    FrmItemsWijzigen& e = Open(1);
    const auto* icon = static_cast<const FakeIcon*>(e.PictureIcon(e("CmdTip")));
    ASSERT_NE(icon, nullptr) << int(c.trayIcoon);
    EXPECT_EQ(icon->name, c.picture) << int(c.trayIcoon);
    EXPECT_EQ(e.PictureIcon(e("CmdBewaar")), nullptr);
    EXPECT_EQ(e.PictureIcon(e("PicPictogram")), nullptr);
  }
}

TEST_F(Editor, LeavingAnItemWhoseProgramWasErasedEmptiesTheSlotAndKeepsACopy) {
  Open(2);
  Type("TxtProgramma", "");
  // Moving to another slot first stores the one on show, and that is where the empty program is
  // noticed.
  editor->CmdPijlRechts_Click();
  EXPECT_TRUE(t->items[2].Tooltip.empty());
  EXPECT_EQ(t->CurrentItem, 3);
  ASSERT_EQ(SavedLines().size(), 1u);
  // Eight characters cover "Second" and the two separator characters after it.
  EXPECT_EQ(SavedLines()[0].substr(0, 8), "Second><");
  EXPECT_TRUE(fake.boxes.shown.empty());
}

struct ValidationCase {
  const char* name;
  const char* program;
  const char* tooltip;
  BoxAnswer answer;
  int16_t text;       // the message shown
  bool saved;         // the items file was written
};

TEST_F(Editor, SaveValidatesTheItemFirst) {
  const ValidationCase cases[] = {
      {"a missing tool tip is refused even with a good program", "C:\\Apps\\First.exe", "", BoxAnswer::Ok, 249, false},
      {"a tool tip of blanks is no tool tip", "C:\\Apps\\First.exe", "   ", BoxAnswer::Ok, 249, false},
      {"a missing program is kept after Yes", "C:\\Nowhere\\x.exe", "X", BoxAnswer::Yes, 246, true},
      {"a missing program is not saved after No", "C:\\Nowhere\\x.exe", "X", BoxAnswer::No, 246, false},
  };
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake.boxes.shown.clear();
    const std::string before = fake.FileContent(kDropItemsFile);
    Open(1);
    Type("TxtProgramma", c.program);
    Type("TxtTooltip", c.tooltip);
    fake.boxes.answers = {c.answer};
    editor->CmdBewaar_Click();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].text.substr(0, t->Text(c.text).size()), t->Text(c.text));
    EXPECT_EQ(fake.FileContent(kDropItemsFile) != before, c.saved);
    LeesTovrekini(*t, 0, "");
  }
}

TEST_F(Editor, TheSpacerBoxFillsThePlaceholdersAndTakesThemAwayAgain) {
  FrmItemsWijzigen& e = Open(2);
  Tick("ChkSpatie", 1);
  EXPECT_EQ(e("TxtTooltip").text, t->Text(142));
  EXPECT_EQ(e("TxtProgramma").text, t->Text(110));
  EXPECT_EQ(e("TxtWerkmap").text, t->Text(110));
  EXPECT_EQ(e("TxtIcoon").text, "C:\\Icons\\spacer.ico");
  EXPECT_EQ(e("TxtIndex").text, "4");
  EXPECT_FALSE(e("TxtProgramma").enabled);
  // The spacer is counted as soon as the box is ticked, before the item is stored; slot 2 lies in
  // bar 1.
  EXPECT_EQ(t->items.BarSpacerCount[1], 1);
  EXPECT_TRUE(e("CmdBewaar").enabled);
  // Taking the tick away empties the fields; it does not bring back the program that was there
  // before.
  Tick("ChkSpatie", 0);
  EXPECT_TRUE(e("TxtProgramma").text.empty());
  EXPECT_TRUE(e("TxtWerkmap").text.empty());
  EXPECT_TRUE(e("TxtProgramma").enabled);
  EXPECT_EQ(t->items.BarSpacerCount[1], 0);
}

TEST_F(Editor, TheHotKeyIsUpperCasedAndStoredWithItsModifiersOnlyWithAKey) {
  struct Case {
    const char* typed;
    bool ctrl;
    const char* stored;
  } cases[] = {{"q", true, "     C Q"}, {"!", true, "        "}, {"7", false, "       7"}};
  // With Ctrl ticked, "q" becomes "     C Q": C in place 5, the key in place 7. "!" is not
  // accepted as a key, so its Ctrl is dropped as well and all eight places stay blank.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FrmItemsWijzigen& e = Open(1);
    Tick("ChkHotkey", 0);
    e("ChkHotkey", 0).value = 0;
    e("ChkHotkey", 1).value = c.ctrl ? 1 : 0;
    Type("TxtHotkey", c.typed);
    // Update stores the fields in the table, where the result can be read without saving the file.
    editor->CmdUpdate_Click();
    EXPECT_EQ(t->items[1].Sneltoets, c.stored);
  }
  FrmItemsWijzigen& e = Open(1);
  // A modifier ticked with no key typed must also leave the hot key blank.
  e("ChkHotkey", 4).value = 1;
  Type("TxtHotkey", "");
  editor->CmdUpdate_Click();
  EXPECT_EQ(t->items[1].Sneltoets, "        ");
}

TEST_F(Editor, NextAndPreviousWrapRoundTheTable) {
  Put(80, "Last");
  SaveItems(*t, 0);
  Open(80);
  // Slot 80 is the last one, so the next is 1, and the previous of 1 is 80 again.
  editor->CmdPijlRechts_Click();
  EXPECT_EQ(t->CurrentItem, 1);
  editor->CmdPijlLinks_Click();
  EXPECT_EQ(t->CurrentItem, 80);
  EXPECT_EQ((*editor)("TxtNummer").text, "080");
}

TEST_F(Editor, TheBarScrollButtonsGoToTheFirstSlotOfTheNeighbouringBar) {
  Open(2);
  // Button 0 goes back and button 1 forward. Back from bar 1 is bar 8, whose first slot is 7 * 10
  // + 1 = 71; forward again lands on slot 1, not on slot 2 where it began.
  editor->CmdScrol_Click(0);
  EXPECT_EQ(t->CurrentBar, 8);
  EXPECT_EQ(t->CurrentItem, 71);
  editor->CmdScrol_Click(1);
  EXPECT_EQ(t->CurrentBar, 1);
  EXPECT_EQ(t->CurrentItem, 1);
}

// Leaving a slot by a bar's scroll button empties only that slot when its
// program is gone; the neighbour the scroll passes on its way is kept.
TEST_F(Editor, TheBarScrollButtonsEmptyOnlyTheSlotTheyLeave) {
  Put(5, "Fifth");
  SaveItems(*t, 0);
  Open(4);  // an empty slot
  editor->CmdScrol_Click(1);
  EXPECT_EQ(Captions(1, 5), (std::vector<std::string>{"First", "Second", "Third", "", "Fifth"}));
  EXPECT_EQ(t->CurrentItem, 11);

  Open(2);
  Type("TxtProgramma", "");
  editor->CmdScrol_Click(0);
  EXPECT_EQ(Captions(1, 3), (std::vector<std::string>{"First", "", "Third"}));
  EXPECT_EQ(t->items[1].Programma, "C:\\Apps\\First.exe");
  EXPECT_EQ(t->CurrentItem, 71);
  ASSERT_EQ(SavedLines().size(), 1u);
  EXPECT_EQ(SavedLines()[0].substr(0, 8), "Second><");
}

TEST_F(Editor, CancelDropsUnsavedChangesAfterAskingAboutThem) {
  Open(1);
  Type("TxtTooltip", "Renamed");
  // The new name is now in the table but not in the file, which is the state Cancel has to ask
  // about and, after No, undo.
  editor->CmdUpdate_Click();
  EXPECT_EQ(t->items[1].Tooltip, "Renamed");
  fake.boxes.answers = {BoxAnswer::No};
  editor->CmdAnnuleer_Click();
  EXPECT_EQ(BoxesWith(t->Text(251)), 1);
  EXPECT_TRUE(editor->IsUnloaded());
  EXPECT_EQ(t->items[1].Tooltip, "First");
}

TEST_F(Editor, ADropOnTheEditorGoesInAtTheSlotOnShowAndEnablesSave) {
  FrmItemsWijzigen& e = Open(2);
  // A drop finds the editor through this table, so it has to be entered here by hand.
  t->openDialogs[static_cast<size_t>(DialogKind::ItemEditor)] = editor.get();
  DropData data;
  data.files = {"C:\\Docs\\Dropped.txt"};
  fake.dropTargets.Drop(DropZone::Form, data, {0, 0});
  // The new item takes slot 2, and the items from there on move up one slot.
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"First", "Dropped", "Second", "Third"}));
  // A drop on the bar while the editor is open goes to the editor too.
  data.files = {"C:\\Docs\\Also.txt"};
  // The drop is accepted, but no insertion line appears on the bar, because the place under the
  // pointer is not used: the item goes in at the editor's slot.
  EXPECT_EQ(fake.dropTargets.DragOver(DropZone::Bar, {5, 5}), DropEffect::Copy);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  fake.dropTargets.Drop(DropZone::Bar, data, {5, 5});
  EXPECT_EQ(Captions(1, 5), (std::vector<std::string>{"First", "Also", "Dropped", "Second", "Third"}));
  EXPECT_EQ(t->CurrentItem, 2);
  EXPECT_EQ(e("TxtTooltip").text, "Also");
  EXPECT_TRUE(e("CmdBewaar").enabled);
  // The table holds a plain pointer, and the editor is destroyed before the fixture's base with
  // the program state in it.
  t->openDialogs[static_cast<size_t>(DialogKind::ItemEditor)] = nullptr;
}

TEST_F(Editor, TheItemMenuInTheEditorMakesGapsPastesAndAsksBeforePastingOver) {
  FrmItemsWijzigen& e = Open(2);
  e.ItemMenuChoice(item_entry::NewItem);
  // NewItem moves Second and Third up and leaves slot 2 empty.
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"First", "", "Second", "Third"}));
  EXPECT_EQ(t->CurrentItem, 2);
  // Copy the first item and paste it into the gap.
  t->CurrentItem = 1;
  // CurrentItem was changed by hand, so the fields must be loaded again or they would still show
  // the previous slot.
  e.LoadItemIntoEditor();
  e.ItemMenuChoice(item_entry::Copy);
  t->CurrentItem = 2;
  e.LoadItemIntoEditor();
  e.ItemMenuChoice(item_entry::Paste);
  // Pasting into an empty slot fills it without moving the items after it.
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"First", "First", "Second", "Third"}));
  EXPECT_TRUE(e("CmdBewaar").enabled);
  // Paste over a program answered No changes nothing.
  t->CurrentItem = 3;
  e.LoadItemIntoEditor();
  fake.boxes.answers = {BoxAnswer::No};
  e.ItemMenuChoice(item_entry::PasteOver);
  // The question is made of two texts joined by a carriage return, and it must be asked exactly
  // once.
  EXPECT_EQ(BoxesWith(t->Text(122) + "\r" + t->Text(123)), 1);
  EXPECT_EQ(t->items[3].Tooltip, "Second");
}

TEST_F(Editor, TheProgramBrowserFillsTheFieldAndACancelledOneLeavesIt) {
  fake.PutFile("C:\\Tools\\new.exe", "");
  FrmItemsWijzigen& e = Open(1);
  std::string caption;
  // The script runs when the browser is shown and plays the user: it picks a file and presses OK.
  // Drops on the bar are refused for as long as it is open.
  fake.forms.scripts["FrmBladeren"] = [&](Form& form) {
    auto& b = static_cast<FrmBladeren&>(form);
    caption = b.caption;
    EXPECT_EQ(t->bar.OLEDropMode, 0);
    Control& list = b.FileList();
    for (size_t i = 0; i < list.list.size(); ++i)
      if (list.list[i] == "new.exe") list.listIndex = static_cast<int>(i);
    // The list index is set before the click, because the click handler takes the file from it.
    list.onClick();
    b("CmdOK").onClick();
  };
  e("TxtProgramma").text = "C:\\Tools\\";
  editor->CmdProgramma_Click();
  EXPECT_EQ(caption, t->Text(242));
  EXPECT_EQ(e("TxtProgramma").text, "C:\\Tools\\new.exe");
  // The working folder comes from the chosen program's path, without the closing backslash.
  EXPECT_EQ(e("TxtWerkmap").text, "C:\\Tools");
  EXPECT_EQ(e("TxtIcoon").text, "");  // the first icon: the program's own
  EXPECT_TRUE(e("CmdBewaar").enabled);
  EXPECT_EQ(t->bar.OLEDropMode, 1);
  // With no script to choose anything the browser closes at once, as if cancelled.
  fake.forms.scripts.erase("FrmBladeren");
  e("TxtWerkmap").text.clear();
  editor->CmdWerkmap_Click();  // closed without a choice
  EXPECT_EQ(e("TxtWerkmap").text, "");
}

// Another icon of the program chosen in the browser becomes the item's
// icon; a sound gives an item without an icon one: a playlist itself, any
// other sound the program that opens it.
TEST_F(Editor, BrowsedProgramsAndSoundsBringTheirIcons) {
  fake.PutFile("C:\\Tools\\multi.exe", "");
  // Several icons are needed for the scroll bar to have somewhere to go.
  fake.graphics.iconCounts["C:\\Tools\\multi.exe"] = 5;
  for (const char* f : {"mix.qpl", "song.mp3", "odd.snd"}) fake.PutFile(std::string("C:\\Music\\") + f, "");
  fake.shell.associations["C:\\Music\\song.mp3"] = "C:\\Player\\play.exe";
  FrmItemsWijzigen& e = Open(1);
  std::string pick;
  int steps = 0;
  // pick and steps are captured by reference, so changing them between calls changes what the same
  // script does.
  fake.forms.scripts["FrmBladeren"] = [&](Form& form) {
    auto& b = static_cast<FrmBladeren&>(form);
    // Playlists are listed only after this button, so a .qpl file could not be found in the list
    // without it.
    if (EndsWithNoCase(pick, ".qpl")) b("CmdSpeellijsten").onClick();  // the playlists
    Control& list = b.FileList();
    for (size_t i = 0; i < list.list.size(); ++i)
      if (list.list[i] == pick) list.listIndex = static_cast<int>(i);
    list.onClick();
    if (steps > 0) {
      b("HScrollScrollen").value = steps;
      b("HScrollScrollen").onChange();
    }
    b("CmdOK").onClick();
  };
  pick = "multi.exe";
  steps = 2;
  e("TxtProgramma").text = "C:\\Tools\\";
  editor->CmdProgramma_Click();
  // Two steps from the first icon give index 2, and the program is then named as the icon file;
  // with the first icon the field stays empty.
  EXPECT_EQ(e("TxtIcoon").text, "C:\\Tools\\multi.exe");
  EXPECT_EQ(e("TxtIndex").text, "2");

  struct Case {
    const char* sound;
    const char* iconBefore;
    const char* iconAfter;
  } cases[] = {
      {"mix.qpl", "", "C:\\Music\\mix.qpl"},
      {"song.mp3", "", "C:\\Player\\play.exe"},
      {"odd.snd", "", ""},  // nothing opens it
      {"song.mp3", "C:\\Own.ico", "C:\\Own.ico"},
  };
  // No scrolling from here on, so the icons below come from the sounds alone.
  steps = 0;
  for (const Case& c : cases) {
    pick = c.sound;
    e("TxtIcoon").text = c.iconBefore;
    e("TxtGeluid").text = "C:\\Music\\";
    editor->CmdGeluid_Click();
    EXPECT_EQ(e("TxtGeluid").text, std::string("C:\\Music\\") + c.sound) << c.sound;
    EXPECT_EQ(e("TxtIcoon").text, c.iconAfter) << c.sound << " " << c.iconBefore;
  }
}

// The bar on show beside the editor is for looking at: the release that
// ends a drop on it, and any click on its buttons, start nothing.
TEST_F(Editor, ADropOnTheBarOnlyFillsTheEditorAndTheBarsButtonsStartNothing) {
  FrmItemsWijzigen& e = Open(2);
  t->openDialogs[static_cast<size_t>(DialogKind::ItemEditor)] = editor.get();
  fake.PutFile("C:\\Apps\\Dropped.exe", "");
  DropData data;
  data.files = {"C:\\Apps\\Dropped.exe"};
  fake.dropTargets.Drop(DropZone::Bar, data, {5, 5});
  EXPECT_EQ(e("TxtProgramma").text, "C:\\Apps\\Dropped.exe");
  const MouseEvent release{MouseAction::Up, mouse_button::Left, 0, 300, 300};
  fake.barWindows.Mouse(BarWindow::PicIcoon, release);
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Down, mouse_button::Left, 0, 300, 300});
  fake.barWindows.Mouse(BarWindow::PicIcoon, release);
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Down, mouse_button::Left, shift_mask::Shift, 300, 300});
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Up, mouse_button::Left, shift_mask::Shift, 300, 300});
  EXPECT_TRUE(fake.shell.executed.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"First", "Dropped", "Second", "Third"}));
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::FrmStartLogo));
  t->openDialogs[static_cast<size_t>(DialogKind::ItemEditor)] = nullptr;
}

TEST_F(Editor, OpeningTheEditorShowsTheBarInSlotModeAndPutsItBackAfter) {
  // The fixture has already turned slot mode on; it is switched off here so that the change and
  // the return can both be seen.
  t->bar.SlotMode = slot_mode::Off;
  t->CurrentItem = 2;
  std::string numberShown;
  fake.forms.scripts["FrmItemsWijzigen"] = [&](Form& form) {
    EXPECT_EQ(t->bar.SlotMode, slot_mode::Dialog);
    EXPECT_EQ(t->bar.OLEDropMode, 1);
    EXPECT_FALSE(fake.clock.IsOn(TimerId::Poll));
    numberShown = form("TxtNummer").text;
    // Activating the form is what registers it as a drop target; closing it must take that away
    // again.
    form.Activate();
    EXPECT_EQ(fake.dropTargets.forms.count("FrmItemsWijzigen"), 1u);
    form("CmdAnnuleer").onClick();
  };
  OpenItemEditor(*t);
  // This also shows that the script ran, as the string would be empty otherwise.
  EXPECT_EQ(numberShown, "002");
  EXPECT_EQ(t->bar.SlotMode, slot_mode::Off);
  EXPECT_TRUE(fake.dropTargets.forms.empty());
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
  EXPECT_EQ(t->bar.PauseAfterDialog, 2);
}

}  // namespace
}  // namespace tovrek
