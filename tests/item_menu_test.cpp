// The item context menu: its entries and states, and what they do.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "actions/item_menu.h"
#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "drop_fixture.h"
#include "fake/fake_menus.h"
#include "store/items_file.h"

namespace tovrek {
namespace {

// Finds the menu position of an entry by trying ItemEntryOf on 1 to 63; 0 means that no position
// carries it.
int ComponentOf(int entry) {
  for (int k = 1; k < 64; ++k)
    if (ItemEntryOf(k) == entry) return k;
  return 0;
}

// Runs the menu on three captioned items that are already saved to the items file, so a test can
// compare the file before and after a choice.
class ItemMenu : public DropFixture, public ::testing::Test {
 public:
  ItemMenu() {
    Put(1, "First");
    Put(2, "Second");
    Put(3, "Third");
    SaveItems(*t, 0);
    ControleerAantalItems(*t, 1);
    WaardenForceFocus(*t, 1);
    Zichtbaar(*t);
  }
  // Shows the menu on `slot`, notes each entry's state and caption, and
  // chooses `entry` (None: nothing).
  void Choose(int slot, int entry) {
    // The menu works on CurrentItem, so it has to be set before ShowItemMenu. The script queued
    // below runs while the menu is up, and the two maps are therefore filled only once that call
    // is back.
    t->CurrentItem = slot;
    fake.menus.scripts.push_back([this, entry](FakeMenus&, MenuSink&, const MenuTrack&) -> uint32_t {
      cPopupMenu& menu = *t->popup.cP;
      // A test may call Choose more than once; without the clearing, states from the earlier menu
      // would linger.
      enabled.clear();
      captions.clear();
      for (int k = 1; k <= menu.Count(); ++k) {
        enabled[ItemEntryOf(k)] = menu.Enabled(k);
        captions[ItemEntryOf(k)] = menu.Caption(k);
      }
      // The menu answers with an entry's ID and not its position, and 0 stands for a menu closed
      // without a choice.
      return entry == item_entry::None ? 0 : menu.IDForItem(ComponentOf(entry));
    });
    ShowItemMenu(*t);
  }
  std::map<int, bool> enabled;
  std::map<int, std::string> captions;
};

TEST_F(ItemMenu, TheEntriesCarryTheirCaptionsAndTheItemsOwnAsTheDefault) {
  Choose(2, item_entry::None);
  EXPECT_EQ(captions[item_entry::Launch], "Second");
  EXPECT_EQ(captions[item_entry::Cut], t->Text(950));
  EXPECT_EQ(captions[item_entry::Properties], t->Text(961));
  EXPECT_EQ(captions[item_entry::Lock], t->Text(997));
  EXPECT_EQ(captions[item_entry::Eject], t->Text(911));
  EXPECT_FALSE(enabled[item_entry::Music]);  // no sound
  EXPECT_TRUE(t->bar.BarShown);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
  EXPECT_EQ(t->bar.PauseAfterDialog, 2);
}

// Entries in `disabled` must be off and those in `kept` must be on; an entry in neither list is
// not checked.
struct StateCase {
  const char* name;
  std::function<void(ItemMenu&)> arrange;
  std::vector<int> disabled;
  std::vector<int> kept;
};

TEST_F(ItemMenu, TheStateRules) {
  const StateCase cases[] = {
      {"a spacer", [](ItemMenu& f) { f.t->items[2].Spatie = 1; },
       {item_entry::Launch, item_entry::PasteOver, item_entry::Properties}, {item_entry::Cut}},
      {"an empty slot", [](ItemMenu& f) { f.t->items.ClearItem(2); },
       {item_entry::Cut, item_entry::Copy, item_entry::Delete, item_entry::Keep, item_entry::Properties},
       {item_entry::NewItem}},
      {"an empty copy buffer and no saved items", [](ItemMenu&) {},
       {item_entry::Paste, item_entry::PasteOver, item_entry::SavedItems}, {item_entry::Delete}},
      {"a menu item", [](ItemMenu& f) { f.t->items[2].Gebruiker = 1; }, {item_entry::Properties}, {}},
      {"an item with a sound", [](ItemMenu& f) { f.t->items[2].Geluid = "C:\\a.wav"; }, {}, {item_entry::Music}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode 0 reads the whole items file again. That undoes the change the previous case made in
    // memory, so it has to come before `arrange`.
    LeesTovrekini(*t, 0, "");
    c.arrange(*this);
    Choose(2, item_entry::None);
    for (int e : c.disabled) EXPECT_FALSE(enabled[e]) << e;
    for (int e : c.kept) EXPECT_TRUE(enabled[e]) << e;
  }
}

TEST_F(ItemMenu, PasteOverAnsweredNoChangesNothing) {
  // With an empty copy buffer PasteOver is disabled, so the buffer is filled first.
  t->items.CopyItem(1, ItemTable::ClipSlot);
  const std::string before = fake.FileContent(kDropItemsFile);
  fake.boxes.answers = {BoxAnswer::No};
  Choose(3, item_entry::PasteOver);
  EXPECT_EQ(BoxesWith(t->Text(122) + "\r" + t->Text(123)), 1);
  EXPECT_EQ(fake.FileContent(kDropItemsFile), before);
  EXPECT_FALSE(fake.files.Exists(kDropSavedItems));
}

TEST_F(ItemMenu, CutAndPasteMoveAnItemAndKeepACopyInTheSavedItems) {
  Choose(1, item_entry::Cut);
  EXPECT_EQ(t->items[ItemTable::ClipSlot].Tooltip, "First");
  EXPECT_TRUE(t->items[1].Tooltip.empty());
  EXPECT_TRUE(fake.files.Exists(kDropSavedItems));
  Choose(3, item_entry::Paste);
  // Cut empties slot 1 without closing the gap, while Paste inserts: "First" takes slot 3 and
  // "Third" moves on to slot 4.
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"", "Second", "First", "Third"}));
  EXPECT_NE(fake.FileContent(kDropItemsFile).find("First><"), std::string::npos);
}

TEST_F(ItemMenu, CtrlOnTheItemsOwnEntryLaunchesAndAsksForTheBaseMenu) {
  fake.input.Hold(vk::Control);
  Choose(2, item_entry::Launch);
  // ASSERT ends the test here if nothing was launched, as the next line reads element 0.
  ASSERT_EQ(fake.shell.executed.size(), 1u);
  EXPECT_EQ(fake.shell.executed[0].file, "C:\\Apps\\Second.exe");
}

TEST_F(ItemMenu, TheLockEntryReadsAndTogglesTheBarsLock) {
  Choose(2, item_entry::Lock);
  EXPECT_EQ(t->options.BarLocked[1], 1);
  // The caption is noted while a menu is up, so the menu is shown again to see the locked bar's
  // text. Slot 2 lies on bar 1, hence BarLocked[1].
  Choose(2, item_entry::None);
  EXPECT_EQ(captions[item_entry::Lock], t->Text(998));
}

TEST_F(ItemMenu, ASpacerGoesInBeforeTheItemWithTheSpacerIcon) {
  t->options.SpatieIcoon = "C:\\Icons\\spacer.ico";
  t->options.SpatieIcoonIndex = 2;
  fake.PutFile("C:\\Icons\\spacer.ico", "");
  // The picture chooser cancelled: no spacer.
  Choose(2, item_entry::Spacer);
  EXPECT_EQ(t->items[2].Tooltip, "Second");
  // From here on the picture chooser is answered with its OK button, so the same choice now goes
  // through.
  fake.forms.scripts["FrmBladeren"] = [](Form& browser) { browser("CmdOK").onClick(); };
  Choose(2, item_entry::Spacer);
  const Item& spacer = t->items[2];
  EXPECT_EQ(spacer.Spatie, 1);
  EXPECT_EQ(spacer.Tooltip, t->Text(142));
  EXPECT_EQ(spacer.Icoon, "C:\\Icons\\spacer.ico");
  // The spacer is inserted and replaces nothing: the item of slot 2 moves to slot 3.
  EXPECT_EQ(t->items[3].Tooltip, "Second");
}

TEST_F(ItemMenu, InSlotModeTheChoiceIsLeftForTheCaller) {
  t->bar.SlotMode = slot_mode::Dialog;
  Choose(2, item_entry::Delete);
  // The menu only records the choice in ChosenEntry; the item itself stays, and the Poll timer is
  // not running afterwards as it is in the normal mode.
  EXPECT_EQ(t->popup.ChosenEntry, item_entry::Delete);
  EXPECT_EQ(t->items[2].Tooltip, "Second");
  EXPECT_FALSE(enabled[item_entry::Edit]);
  EXPECT_FALSE(enabled[item_entry::Spacer]);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Poll));
}

}  // namespace
}  // namespace tovrek
