/*
 * Builds the music submenu of the current item, sets its states as it opens and carries out its
 * choices. All three steps go by an entry's offset from `u2`, so the order in which entries are
 * added must agree with kItemMusicTransport and the item_music_offset constants. Transport choices
 * go through ItemMusicMenuAction, while volume and disc choices go straight to the media commands.
 */
#include "media/item_music_cascade.h"

#include "core/tovrek.h"
#include "media/media_command.h"
#include "media/music_cascade_menu.h"
#include "widgets/popup_menu.h"

namespace tovrek {

namespace {

constexpr const char* kSeparator = "-";

// The entries after the transport ones, in order; 0 a separator.
constexpr int16_t kTailTexts[] = {0, 903, 904, 905, 0, 911, 912};

}  // namespace

void AddItemMusicCascade(Tovrek& t, cPopupMenu& menu, int u2) {
  const bool enabled = ItemMusicMenuEnabled(t);
  menu.SetEnabled(u2, enabled);
  AddTransportEntries(t, menu, u2);
  // The transport entries take offsets 1 to 8, so the tail opens with a separator at 9. Texts 903
  // to 905 then land on 10 to 12, and 911 and 912 on 14 and 15, after the separator at 13.
  for (int16_t text : kTailTexts) {
    if (text == 0) {
      menu.AddItem(kSeparator, "", 0, u2);
      continue;
    }
    const bool ticked = text == 905 && enabled && MuteOn(t);
    menu.AddItem(t.Text(text), "", 0, u2, -1, ticked, false);
  }
}

// Every entry is enabled first; the transport ones then follow the sound.
bool InitItemMusicCascade(Tovrek& t, cPopupMenu& menu, int u2, int parent) {
  if (parent != u2) return false;
  // This has to run before the marks are applied, or it would enable again what they disable.
  for (int offset = 1; offset <= item_music_offset::CloseDoor; ++offset) menu.SetEnabled(u2 + offset, true);
  ApplyTransportMarks(menu, u2, kItemMusicTransport, UpdateItemMusicMenu(t));
  return true;
}

bool ItemMusicCascadeChoice(Tovrek& t, int offset) {
  // An offset's index in the table is its Transport value: 7 stands at index 5 and gives Next,
  // while 6 is a separator and matches nothing.
  for (int i = 0; i < kTransportCount; ++i) {
    if (kItemMusicTransport[static_cast<size_t>(i)] != offset) continue;
    ItemMusicMenuAction(t, static_cast<Transport>(i));
    return true;
  }
  switch (offset) {
    case item_music_offset::VolumeUp: ChangeVolume(t, 10); return true;
    case item_music_offset::VolumeDown: ChangeVolume(t, -10); return true;
    case item_music_offset::Mute: ChangeVolume(t, 0); return true;
    case item_music_offset::Eject: MediaCommand(t, MediaCode::Eject, MediaSource::ItemMenu); return true;
    case item_music_offset::CloseDoor: MediaCommand(t, MediaCode::CloseDoor, MediaSource::ItemMenu); return true;
    default: return false;
  }
}

}  // namespace tovrek
