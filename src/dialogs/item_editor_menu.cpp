// The item context menu inside the item editor, and drops onto the editor.
#include "actions/item_menu.h"
#include "actions/properties.h"
#include "bar/drop_on_bar.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/item_editor_form.h"
#include "dialogs/saved_items_dialog.h"
#include "media/media_command.h"
#include "media/music_menus.h"
#include "store/items_file.h"
#include "store/options_file.h"
#include "store/saved_items.h"

namespace tovrek {


void FrmItemsWijzigen::SaveBarToSavedItems(bool thenDelete) {
  const int bar = t_.items.BarOfSlot(t_.CurrentItem);
  if (bar < 1) return;
  std::vector<int> slots;
  for (int s = t_.items.FirstSlot(bar); s <= t_.items.LastSlotOfBar(bar); ++s) slots.push_back(s);
  if (!SaveToSavedItems(t_, slots)) return TellSavedItemsNotWritten(t_);  // every item stays
  if (!thenDelete) return;
  for (int s : slots)
    if (!t_.items[s].Tooltip.empty()) t_.items.ClearItem(s);
  (*this)("CmdBewaar").enabled = true;
  t_.geometry.ShownByItemDialog = 20;
  LoadItemIntoEditor();
}

// Gap making: the source item is inserted at CurrentItem through the drop,
// moving its neighbours aside, and then deleted again, which leaves an
// empty slot at the place. False when the bar was full.
void FrmItemsWijzigen::GapAt(int sourceSlot) {
  // FinishGap falls back on this slot when the drop placed nothing, so the two calls belong
  // together as a pair.
  rememberedSlot_ = t_.CurrentItem;
  t_.drop.PasteState = paste_state::Pasting;
  t_.bar.HighlightedPosition = 0;
  DropOnBar(t_, nullptr, sourceSlot);
}

bool FrmItemsWijzigen::FinishGap() {
  DropState& d = t_.drop;
  if (d.PasteState == paste_state::BarWasFull) {
    ShowBarFullMessage(t_);
    d.PasteState = paste_state::Off;
    t_.CurrentItem = rememberedSlot_;
    return false;
  }
  t_.CurrentItem = d.LastPlaced != 0 ? d.LastPlaced : rememberedSlot_;
  d.PasteState = paste_state::Off;
  t_.geometry.ShownByItemDialog = 20;
  // The inserted item is only a copy of the source slot, which keeps it:
  // the gap is made even when the saved-items file takes no copy.
  SaveToSavedItems(t_, {t_.CurrentItem});
  MarkShownDeleted();
  return true;
}

// Places the clipboard slot at CurrentItem. Callers make room first, either with a gap or by
// clearing the item there.
void FrmItemsWijzigen::FinalPaste() {
  DropState& d = t_.drop;
  const int remembered = t_.CurrentItem;
  d.PasteState = paste_state::Pasting;
  DropOnBar(t_, nullptr, ItemTable::ClipSlot);
  d.PasteState = paste_state::Off;
  if (!d.DropFailed) (*this)("CmdBewaar").enabled = true;
  t_.CurrentItem = d.LastPlaced != 0 ? d.LastPlaced : remembered;
  ExitEditor();
  CmdUpdate_Click();
}

void FrmItemsWijzigen::ContextMenu() {
  ShowItemMenu(t_);
  ItemMenuChoice(t_.popup.ChosenEntry);
}

void FrmItemsWijzigen::ItemMenuChoice(int entry) {
  Item& item = t_.items[t_.CurrentItem];
  if (ItemMusicEntry(t_, entry)) return;
  switch (entry) {
    case item_entry::VolumeUp: return ChangeVolume(t_, 10);
    case item_entry::VolumeDown: return ChangeVolume(t_, -10);
    case item_entry::Mute: return ChangeVolume(t_, 0);
    case item_entry::Cut:
      if (!SaveCurrentItem(t_)) return;  // without a kept copy the item stays
      t_.items.CopyItem(t_.CurrentItem, ItemTable::ClipSlot);
      return MarkShownDeleted();
    case item_entry::Copy: return t_.items.CopyItem(t_.CurrentItem, ItemTable::ClipSlot);
    case item_entry::Delete: return CmdVerwijderen_Click();
    case item_entry::Keep: SaveCurrentItem(t_); return;
    case item_entry::EmptyBar: return SaveBarToSavedItems(true);
    case item_entry::SaveBar: return SaveBarToSavedItems(false);
    case item_entry::SavedItems:
      t_.drop.LastPlaced = 0;
      ShowSavedItems(t_);
      if (t_.drop.LastPlaced != 0) (*this)("CmdBewaar").enabled = true;
      return LoadItemIntoEditor();
    case item_entry::Properties: return ShowProperties(t_, item.Programma, t_.os.barWindows.Ref(BarWindow::FrmTovrek));
    case item_entry::Lock: {
      const int bar = t_.items.BarOfSlot(t_.CurrentItem);
      if (bar < 1) return;
      uint8_t& locked = t_.options.BarLocked[static_cast<size_t>(bar)];
      locked = locked ? 0 : 1;
      return SaveOptions(t_);
    }
    case item_entry::Paste:
      GapAt(ItemTable::ClipSlot);
      if (FinishGap()) FinalPaste();
      return;
    case item_entry::PasteOver:
      if (!Trim(item.Programma).empty() &&
          t_.os.boxes.Show(t_.Text(122) + "\r" + t_.Text(123), t_.Text(999), BoxIcon::Warning, BoxButtons::YesNo,
                           BoxDefault::Second) != BoxAnswer::Yes)
        return;
      if (!SaveCurrentItem(t_)) return;
      t_.items.ClearItem(t_.CurrentItem);
      return FinalPaste();
    case item_entry::NewItem:
      t_.items.ClearItem(t_.items.WorkSlot());
      GapAt(t_.items.WorkSlot());
      FinishGap();
      return;
    default: return;
  }
}

// The drop goes in front of the item on show, which keeps its edits.
void FrmItemsWijzigen::TakeDrop(const DropData& data) {
  DropState& d = t_.drop;
  // Storing writes to CurrentItem, so it must come before the drop, which can move the items and
  // change the current slot.
  StoreEditorIntoItem();
  const int remembered = t_.CurrentItem;
  d.PasteState = paste_state::Pasting;
  DropOnBar(t_, &data, 0);
  t_.CurrentItem = d.LastPlaced != 0 ? d.LastPlaced : remembered;
  // All three conditions are read before PasteState goes to Off. A full bar or a failed drop
  // leaves the save button as it was.
  if (!d.DropFailed && d.PasteState == paste_state::Pasting && d.LastPlaced != 0)
    (*this)("CmdBewaar").enabled = true;
  d.PasteState = paste_state::Off;
  t_.geometry.ShownByItemDialog = 20;
  ExitEditor();
  ShowBarFullMessage(t_);
}

}  // namespace tovrek
