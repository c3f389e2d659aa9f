// The item context menu's music submenu (text 968) on the popup component:
// its entries counted from the submenu's own entry, their states as the
// submenu opens, and what a choice does. The item menu makes the submenu
// entry and asks here.
#pragma once

#include <array>

#include "media/music_menus.h"

namespace tovrek {

class Tovrek;
class cPopupMenu;

// The transport entries' offsets, in the order of Transport.
inline constexpr std::array<int, kTransportCount> kItemMusicTransport = {1, 2, 3, 4, 5, 7, 8};
namespace item_music_offset {
inline constexpr int VolumeUp = 10;
inline constexpr int VolumeDown = 11;
inline constexpr int Mute = 12;
inline constexpr int Eject = 14;
inline constexpr int CloseDoor = 15;
}  // namespace item_music_offset

// Makes the submenu's entries under `u2`, created disabled; `u2` itself is
// enabled (and the mute entry ticked while mute is on) when the current
// item has a sound and there is a mixer.
void AddItemMusicCascade(Tovrek& t, cPopupMenu& menu, int u2);
// When `parent` is `u2`, sets its entries' states for the item's sound.
bool InitItemMusicCascade(Tovrek& t, cPopupMenu& menu, int u2, int parent);
// Carries out the entry at `offset`; false when it is none of the submenu's.
bool ItemMusicCascadeChoice(Tovrek& t, int offset);

}  // namespace tovrek
