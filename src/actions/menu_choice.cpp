#include "actions/menu_choice.h"

#include "actions/build_popup.h"
#include "actions/launch.h"
#include "actions/menu_entry_path.h"
#include "bar/navigation.h"
#include "core/poll_loop.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/start_sequence.h"

namespace tovrek {

namespace {

void LaunchChosen(Tovrek& t, int shift) {
  t.poll.CommandMenuRequest = false;
  NeemActie(t, mouse_button::Left, 0, 0, shift);
  ApplyMenuSwitchRule(t);
}

// 0 stands for an entry with no bar item; the callers then launch and play nothing.
int SlotOfEntry(const Tovrek& t, int e) {
  const auto found = t.popup.EntryItem.find(e);
  return found == t.popup.EntryItem.end() ? 0 : found->second;
}

// Makes the run slot current and empties it, so that no field of an earlier entry leaks into this
// launch.
Item& FreshRunSlot(Tovrek& t) {
  const int run = t.items.RunSlot();
  t.CurrentItem = run;
  t.items.ClearItem(run);
  return t.items[run];
}

// An entry of a playlist cascade: one track played through a menu switch
// to the current menu, or the whole list as a sequence.
void PlaylistEntry(Tovrek& t, int e, bool isDefault, const std::string& path) {
  const cPopupMenu& cP = *t.popup.cP;
  const std::string caption = cP.Caption(e), key = cP.ItemKey(e), above = cP.Caption(e - 1);
  const int fixed = t.popup.FixedEntryCount;
  Item& run = FreshRunSlot(t);
  run.Gebruiker = 1;
  run.Tooltip = caption;
  run.Geluid = key;
  run.Parameters = t.paths.UserName + "/" + t.paths.GroupName;
  if (!isDefault) return LaunchChosen(t, action_shift::Plain);
  // With FixedEntryCount at 12, default entry 13 plays the list at path under the caption of entry
  // 12, while default entry 5 plays the item found for entry 4.
  if (e > fixed) {
    run.Tooltip = above;
    run.Geluid = path;
  } else {
    const int slot = SlotOfEntry(t, e - 1);
    if (slot == 0) return;
    t.items[t.items.RunSlot()] = t.items[slot];
    t.CurrentItem = slot;
  }
  StartSequence(t, t.items[t.CurrentItem].Geluid);
}

void ListEntry(Tovrek& t, int e, bool isDefault) {
  const int fixed = t.popup.FixedEntryCount;
  const std::string path = ChosenFolderOf(t, e);
  if (t.options.PopupMenus2 == 0 && IsPlaylistRecord(t, path))
    return PlaylistEntry(t, e, isDefault, path);
  if (isDefault && e <= fixed) {
    // The opening entry of a bar item's own cascade: the item itself.
    const int slot = SlotOfEntry(t, e - 1);
    if (slot == 0) return;
    t.CurrentItem = slot;
    return LaunchChosen(t, action_shift::Direct);
  }
  const cPopupMenu& cP = *t.popup.cP;
  const std::string caption = cP.Caption(e);
  const std::string parentCaption = cP.Caption(t.popup.ChosenParent);
  const std::string file = EntryFile(t, path, e);
  Item& run = FreshRunSlot(t);
  if (isDefault) {
    run.Programma = path;
    run.Tooltip = parentCaption;
    return LaunchChosen(t, action_shift::Direct);
  }
  run.Programma = file;
  run.Werkmap = path;
  run.Tooltip = caption;
  if (t.popup.RightClickEntry != 0) {
    if (ShellContextMenu(t, file, t.os.input.CursorPos())) LaunchChosen(t, action_shift::Direct);
    return;
  }
  if (EndsWithNoCase(file, ".qpl") && !t.os.files.IsFolder(file)) {
    run.Geluid = file;
    StartSequence(t, file);
    return;
  }
  LaunchChosen(t, action_shift::Direct);
}

}  // namespace

void ActOnMenuChoice(Tovrek& t) {
  PopupState& p = t.popup;
  const int e = p.ChosenEntry;
  if (e <= 0 || !p.cP) return;
  const uint8_t kind = p.PopupKind;
  // The opening entry of a cascade carries the Default mark its builder set.
  const bool isDefault = !p.cP->IsValid(e) || p.cP->Default(e);
  // An entry the menu no longer holds as valid counts as default, so it goes to ListEntry whatever
  // its number.
  if (e <= p.FixedEntryCount && !isDefault) {
    const int slot = SlotOfEntry(t, e);
    if (slot != 0) {
      t.CurrentItem = slot;
      LaunchChosen(t, action_shift::Plain);
    }
  } else {
    ListEntry(t, e, isDefault);
  }
  // Reached even when the entry led to no launch.
  if (kind != popup_kind::Bar) ResetWaarden(t);
}

}  // namespace tovrek
