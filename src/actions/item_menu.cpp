/*
 * Builds the context menu of a bar button from one table, disables what does not apply and passes
 * the choice on. Two numberings meet here: a component number is a row's place in the table
 * counted from 1, an entry number says what the row does, and ComponentOf and ItemEntryOf convert
 * between them. ShowItemMenu runs Build, then ApplyStates, then shows the popup, and outside slot
 * mode hands the entry to CarryOutItemEntry. The music cascade gets most of its states later, when
 * InitItemMenuCascade is called for it.
 */
#include "actions/item_menu.h"

#include <array>

#include "actions/build_popup.h"
#include "actions/item_menu_actions.h"
#include "bar/bar_show.h"
#include "core/mixer.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/media_command.h"
#include "media/music_menus.h"

namespace tovrek {

namespace {

// The skeleton in the order the entries are added: each entry's item_entry
// number, -1 for a separator; the music cascade follows U2 as its children.
constexpr int kSep = -1;
// Component numbers follow from the places here: a row added above the cascade shifts both
// kMusicFirst and kMusicLast, one added inside it shifts kMusicLast.
constexpr std::array<int, 38> kSkeleton = {
    item_entry::Launch, kSep, item_entry::Music,
    // the music cascade
    item_entry::PlayInOrder, item_entry::PlayRandom, item_entry::Pause, item_entry::Resume, item_entry::Stop, kSep,
    item_entry::Next, item_entry::Previous, kSep, item_entry::VolumeUp, item_entry::VolumeDown, item_entry::Mute,
    kSep, item_entry::Eject, item_entry::CloseDoor,
    // back on the top level
    kSep, item_entry::Cut, item_entry::Copy, item_entry::Paste, item_entry::PasteOver, item_entry::Delete,
    item_entry::EmptyBar, kSep, item_entry::Keep, item_entry::SaveBar, kSep, item_entry::SavedItems,
    item_entry::Spacer, kSep, item_entry::NewItem, kSep, item_entry::Edit, item_entry::Properties, kSep,
    item_entry::Lock};
constexpr int kMusicFirst = 4;  // component numbers of the cascade's entries
constexpr int kMusicLast = 18;

// Captions by item_entry number.
int16_t CaptionText(int entry) {
  // Launch and Lock have no case because Build replaces their captions with its own.
  switch (entry) {
    case item_entry::Music: return 968;
    case item_entry::PlayInOrder: return 962;
    case item_entry::PlayRandom: return 969;
    case item_entry::Pause: return 963;
    case item_entry::Resume: return 964;
    case item_entry::Stop: return 965;
    case item_entry::Next: return 966;
    case item_entry::Previous: return 967;
    case item_entry::VolumeUp: return 903;
    case item_entry::VolumeDown: return 904;
    case item_entry::Mute: return 905;
    case item_entry::Eject: return 911;
    case item_entry::CloseDoor: return 912;
    case item_entry::Cut: return 950;
    case item_entry::Copy: return 951;
    case item_entry::Paste: return 952;
    case item_entry::PasteOver: return 960;
    case item_entry::Delete: return 953;
    case item_entry::EmptyBar: return 949;
    case item_entry::Keep: return 955;
    case item_entry::SaveBar: return 958;
    case item_entry::SavedItems: return 956;
    case item_entry::Spacer: return 957;
    case item_entry::NewItem: return 959;
    case item_entry::Edit: return 954;
    case item_entry::Properties: return 961;
    default: return 0;
  }
}

// Searches the skeleton and adds 1: Cut at index 19 gives component 20. An entry that is not in it
// gives 0.
int ComponentOf(int entry) {
  for (size_t k = 0; k < kSkeleton.size(); ++k)
    if (kSkeleton[k] == entry) return static_cast<int>(k) + 1;
  return 0;
}

void Disable(cPopupMenu& menu, std::initializer_list<int> entries) {
  for (int e : entries) menu.SetEnabled(ComponentOf(e), false);
}

void Build(Tovrek& t) {
  cPopupMenu& menu = *t.popup.cP;
  const Item& item = t.items[t.CurrentItem];
  const int bar = t.CurrentBar >= 1 && t.CurrentBar <= kBarCount ? t.CurrentBar : 0;
  const int music = ComponentOf(item_entry::Music);
  int position = 0;  // the place of a top-level entry in the skeleton
  for (size_t k = 0; k < kSkeleton.size(); ++k) {
    const int entry = kSkeleton[k];
    const int component = static_cast<int>(k) + 1;
    const bool inCascade = component >= kMusicFirst && component <= kMusicLast;
    // Cascade rows do not count, so after Music at position 3 the separator at component 19 gets
    // position 4 and Cut gets 5.
    if (!inCascade) ++position;
    std::string caption = entry == kSep ? "-" : t.Text(CaptionText(entry));
    if (entry == item_entry::Launch) caption = item.Tooltip;
    if (entry == item_entry::Lock) caption = t.Text(t.options.BarLocked[static_cast<size_t>(bar)] ? 998 : 997);
    menu.AddItem(caption, "", inCascade ? 0 : position, inCascade ? music : 0, -1, false, !inCascade);
  }
  menu.SetDefault(ComponentOf(item_entry::Launch), true);
  // Music starts disabled; ApplyStates enables it when the item's Geluid is filled and there is a
  // mixer.
  menu.SetEnabled(music, false);
}

// The rules, in their order.
void ApplyStates(Tovrek& t) {
  // Apart from the music entry, the rules only disable, so what one rule has turned off stays off
  // whatever the later ones find.
  cPopupMenu& menu = *t.popup.cP;
  Item& item = t.items[t.CurrentItem];
  const bool barEmpty = t.geometry.BarEmpty;
  if (barEmpty || item.Spatie != 0) {
    Disable(menu, {item_entry::Launch, item_entry::PasteOver, item_entry::Properties});
    if (barEmpty) Disable(menu, {item_entry::EmptyBar, item_entry::SaveBar});
  }
  if (!item.Geluid.empty() && HasMixer(t)) {
    menu.SetEnabled(ComponentOf(item_entry::Music), true);
    menu.SetChecked(ComponentOf(item_entry::Mute), MuteOn(t));
  }
  if (!t.os.files.Exists(t.paths.SavedItemsFile)) Disable(menu, {item_entry::SavedItems});
  // CarryOutItemEntry pastes without looking at ClipSlot, so an empty clip has to be stopped here;
  // an empty tooltip marks it as empty.
  if (t.items[ItemTable::ClipSlot].Tooltip.empty()) Disable(menu, {item_entry::Paste, item_entry::PasteOver});
  if (item.Gebruiker != 0) Disable(menu, {item_entry::Properties});
  if (t.bar.SlotMode != slot_mode::Off) {
    Disable(menu, {item_entry::Spacer, item_entry::Edit});
    if (item.Tooltip.empty()) Disable(menu, {item_entry::Paste, item_entry::NewItem});
  }
  if (Trim(item.Tooltip).empty())
    Disable(menu, {item_entry::Cut, item_entry::Copy, item_entry::Delete, item_entry::Keep, item_entry::Properties});
  // This changes the item, not the menu on its way: Build has already copied the old tooltip into
  // the Launch caption.
  if (item.Tooltip == t.Text(110)) item.Tooltip = t.Text(142);
}

Transport TransportOf(int entry) {
  switch (entry) {
    case item_entry::PlayRandom: return Transport::RandomPlay;
    case item_entry::Pause: return Transport::Pause;
    case item_entry::Resume: return Transport::Resume;
    case item_entry::Stop: return Transport::Stop;
    case item_entry::Next: return Transport::Next;
    case item_entry::Previous: return Transport::Previous;
    default: return Transport::Play;
  }
}

}  // namespace

int ItemEntryOf(int component) {
  if (component < 1 || component > static_cast<int>(kSkeleton.size())) return item_entry::None;
  const int entry = kSkeleton[static_cast<size_t>(component - 1)];
  return entry == kSep ? item_entry::None : entry;
}

void InitItemMenuCascade(Tovrek& t, int parent) {
  if (!t.popup.cP || parent != ComponentOf(item_entry::Music)) return;
  cPopupMenu& menu = *t.popup.cP;
  const TransportMarks marks = UpdateItemMusicMenu(t);
  for (int k = 0; k < kTransportCount; ++k) {
    // The numbers have a gap where the separator sits: k = 4 gives 105, Stop, and k = 5 gives 107,
    // Next, not 106.
    const int entry = k < 5 ? item_entry::PlayInOrder + k : item_entry::Next + (k - 5);
    menu.SetEnabled(ComponentOf(entry), marks.entries[static_cast<size_t>(k)].enabled);
    menu.SetChecked(ComponentOf(entry), marks.entries[static_cast<size_t>(k)].checked);
  }
  for (int e : {item_entry::VolumeUp, item_entry::VolumeDown, item_entry::Mute})
    menu.SetEnabled(ComponentOf(e), HasMixer(t));
  for (int e : {item_entry::Eject, item_entry::CloseDoor}) menu.SetEnabled(ComponentOf(e), !t.core.CdDriveList.empty());
}

bool ItemMusicEntry(Tovrek& t, int entry) {
  // Accepts 101 to 115, so the top-level numbers 1 to 16 are left to the caller's own switch.
  if (entry <= item_entry::MusicBase || entry > item_entry::MusicLast) return false;
  switch (entry) {
    case item_entry::VolumeUp: ChangeVolume(t, 10); break;
    case item_entry::VolumeDown: ChangeVolume(t, -10); break;
    case item_entry::Mute: ChangeVolume(t, 0); break;
    case item_entry::Eject: MediaCommand(t, MediaCode::Eject, MediaSource::ItemMenu); break;
    case item_entry::CloseDoor: MediaCommand(t, MediaCode::CloseDoor, MediaSource::ItemMenu); break;
    default: ItemMusicMenuAction(t, TransportOf(entry)); break;
  }
  return true;
}

void ShowItemMenu(Tovrek& t) {
  PopupState& p = t.popup;
  // Reset first, so that a choice from an earlier popup is not carried out when nothing is picked.
  p.ChosenEntry = 0;
  const bool slotMode = t.bar.SlotMode != slot_mode::Off;
  StopPollTimer(t);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  BuildPopup(t, popup_kind::ItemMenu);
  if (!p.cP) return;
  Build(t);
  ApplyStates(t);
  ForceForeground(t, t.os.barWindows.Ref(BarWindow::FrmTovrek));
  if (slotMode) {
    const Point at = t.os.input.CursorPos();
    // Converted to an entry number at once; on the other path ShowBarPopup leaves a component
    // number in ChosenEntry, which ItemEntryOf converts afterwards.
    p.ChosenEntry = ItemEntryOf(p.cP->ShowPopupAbsolute(at.x, at.y, 0, true));
    ClearPopup(t);
    return;
  }
  ShowBarPopup(t);
  const int chosen = ItemEntryOf(p.ChosenEntry);
  const ItemMenuEnd end = CarryOutItemEntry(t, chosen);
  // NoPause leaves PauseAfterDialog as the action set it; after a launch that matters, since a 2
  // here would hold the bar up.
  if (end == ItemMenuEnd::Pause) t.bar.PauseAfterDialog = 2;
  ClearPopup(t);
  StartPollTimer(t);
}

}  // namespace tovrek
