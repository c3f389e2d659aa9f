/*
 * Carries out a choice from the item context menu on CurrentItem or on the whole of CurrentBar.
 * CarryOutItemEntry offers the number to the music cascade first; launching, deleting and editing
 * then go through NeemActie. Insertions go through DropOnBar, with the item waiting in a separate
 * slot and PasteState at Pasting meanwhile. Cut and PasteOver clear a slot only once its copy is
 * in the saved items.
 */
#include "actions/item_menu_actions.h"

#include "actions/item_menu.h"
#include "actions/launch.h"
#include "actions/properties.h"
#include "bar/drag_drop_end.h"
#include "bar/drop_on_bar.h"
#include "bar/navigation.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "desktop/pictures.h"
#include "dialogs/saved_items_dialog.h"
#include "store/items_file.h"
#include "store/options_file.h"
#include "store/saved_items.h"

namespace tovrek {

namespace {

// The item at `source` goes in at CurrentItem, moving its neighbours.
void PasteFrom(Tovrek& t, int source) {
  DropState& d = t.drop;
  d.PasteState = paste_state::Pasting;
  t.bar.HighlightedPosition = 0;
  DropOnBar(t, nullptr, source);
  EindeDragDrop(t);
  d.PasteState = paste_state::Off;
  ShowBarFullMessage(t);
}

// PauseAfterDialog 1 makes NeemActie wait 0.1 second before acting and then reset it to 0. With
// Ctrl held, a completed launch leaves a request for the base menu in MenuSwitchRequest, so the
// switch rule is applied after NeemActie returns.
ItemMenuEnd Launch(Tovrek& t) {
  DrawPressedFrame(t);
  t.bar.PauseAfterDialog = 1;
  const int shift = KeyHeld(t.os.input, vk::Control) ? action_shift::ThenBaseMenu : action_shift::Plain;
  NeemActie(t, mouse_button::Left, 0, 0, shift);
  ApplyMenuSwitchRule(t);
  return ItemMenuEnd::NoPause;
}

void Cut(Tovrek& t) {
  if (!SaveCurrentItem(t)) return;  // without a kept copy the item stays
  // The copy precedes the clearing, or the clip slot would receive an empty item.
  t.items.CopyItem(t.CurrentItem, ItemTable::ClipSlot);
  t.items.ClearItem(t.CurrentItem);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  t.bar.HighlightedPosition = 0;
  t.bar.RedrawPending = true;
  EindeDragDrop(t);
}

ItemMenuEnd PasteOver(Tovrek& t) {
  // A slot whose Programma is blank is overwritten without a question. No is the preset answer,
  // and 2 in PauseAfterDialog keeps the bar up for its hold time after a refusal.
  if (!Trim(t.items[t.CurrentItem].Programma).empty() &&
      t.os.boxes.Show(t.Text(122) + "\r" + t.Text(123), t.Text(999), BoxIcon::Warning, BoxButtons::YesNo,
                      BoxDefault::Second) != BoxAnswer::Yes) {
    t.bar.PauseAfterDialog = 2;
    return ItemMenuEnd::NoPause;
  }
  if (!SaveCurrentItem(t)) {
    t.bar.PauseAfterDialog = 2;
    return ItemMenuEnd::NoPause;
  }
  t.items.ClearItem(t.CurrentItem);
  PasteFrom(t, ItemTable::ClipSlot);
  return ItemMenuEnd::Pause;
}

void SaveBar(Tovrek& t) {
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > kBarCount) return;
  std::vector<int> slots;
  for (int s = t.items.FirstSlot(bar); s <= t.items.LastSlotOfBar(bar); ++s) slots.push_back(s);
  if (!SaveToSavedItems(t, slots)) TellSavedItemsNotWritten(t);
}

void SavedItemsDialog(Tovrek& t) {
  StopPollTimer(t);
  ShowSavedItems(t);
  UnloadForms(t, UnloadWhich::AllDialogs);
  t.bar.HighlightedPosition = 0;
  t.bar.Dragging = true;
  t.bar.SlotMode = slot_mode::Off;
  t.bar.BarShown = false;
  EindeDragDrop(t);
}

// The spacer takes the spacer icon chosen now; a cancelled choice inserts
// nothing.
void InsertSpacer(Tovrek& t) {
  t.pictures.SpacerForItem = true;
  t.pictures.PictureCancelled = false;
  ChoosePicture(t, kSpacerIcon);
  t.pictures.SpacerForItem = false;
  if (t.pictures.PictureCancelled) return;
  // The save slot is scratch space here; clearing it keeps fields of its former item, such as
  // Parameters, out of the spacer.
  const int save = t.items.SaveSlot();
  t.items.ClearItem(save);
  Item& spacer = t.items[save];
  spacer.Tooltip = t.Text(142);
  spacer.Programma = spacer.Werkmap = t.Text(110);
  spacer.Icoon = t.options.SpatieIcoon;
  spacer.IcoonIndex = t.options.SpatieIcoonIndex;
  spacer.Spatie = 1;
  PasteFrom(t, save);
  LeesTovrek(t);
}

void NewItem(Tovrek& t) {
  DropState& d = t.drop;
  const int work = t.items.WorkSlot();
  t.items.ClearItem(work);
  d.PasteState = paste_state::Pasting;
  t.bar.HighlightedPosition = 0;
  DropOnBar(t, nullptr, work);
  if (d.LastPlaced != 0) t.CurrentItem = d.LastPlaced;
  // DropOnBar may change PasteState: only if it is still Pasting does the editor follow.
  // EditorNewItem is set before NeemActie because that call opens the editor, though not while the
  // bar is locked.
  if (d.PasteState == paste_state::Pasting) {
    d.PasteState = paste_state::Off;
    d.EditorNewItem = true;
    NeemActie(t, mouse_button::Right, 0, 0, action_shift::Plain);
    return;
  }
  d.PasteState = paste_state::Off;
  ShowBarFullMessage(t);
}

void ToggleLock(Tovrek& t) {
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > kBarCount) return;
  // BarLocked is indexed by the bar number itself, hence the range check above; any nonzero value
  // counts as locked and becomes 0.
  uint8_t& locked = t.options.BarLocked[static_cast<size_t>(bar)];
  locked = locked ? 0 : 1;
  SaveOptions(t);
}

}  // namespace

ItemMenuEnd CarryOutItemEntry(Tovrek& t, int entry) {
  // Music entries start at 101, so 105 (Stop) ends here while 5 (Paste) goes on to the switch.
  if (ItemMusicEntry(t, entry)) return ItemMenuEnd::Pause;
  switch (entry) {
    case item_entry::Launch: return Launch(t);
    case item_entry::Properties:
      ShowProperties(t, t.items[t.CurrentItem].Programma, t.os.barWindows.Ref(BarWindow::FrmTovrek));
      return ItemMenuEnd::NoPause;
    case item_entry::Cut: Cut(t); break;
    case item_entry::Copy: t.items.CopyItem(t.CurrentItem, ItemTable::ClipSlot); break;
    case item_entry::Paste: PasteFrom(t, ItemTable::ClipSlot); break;
    case item_entry::PasteOver: return PasteOver(t);
    // NeemActie asks before deleting and keeps saved copies, so neither is repeated here.
    case item_entry::Delete: NeemActie(t, mouse_button::Left, 0, 0, action_shift::Delete); break;
    case item_entry::EmptyBar: NeemActie(t, mouse_button::Left, 0, 0, action_shift::DeleteBar); break;
    case item_entry::Edit: NeemActie(t, mouse_button::Right, 0, 0, action_shift::Plain); break;
    case item_entry::Keep: SaveCurrentItem(t); break;
    case item_entry::SaveBar: SaveBar(t); break;
    case item_entry::SavedItems: SavedItemsDialog(t); break;
    case item_entry::Spacer: InsertSpacer(t); break;
    case item_entry::NewItem: NewItem(t); break;
    case item_entry::Lock: ToggleLock(t); break;
    // None and the cascade's own entry, 2, change no item and just keep the bar shown.
    default: t.bar.BarShown = true; break;
  }
  return ItemMenuEnd::Pause;
}

}  // namespace tovrek
