// The music submenus: which transport entries are enabled and checked to
// show what plays now, and what their entries do. The menus themselves are
// built by the command menu and the item menu, which apply these marks
// when a submenu opens and call the actions when an entry is chosen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tovrek {

class Tovrek;

// The seven transport entries of the Music, CD and item music submenus.
enum class Transport { Play, RandomPlay, Pause, Resume, Stop, Next, Previous };
inline constexpr int kTransportCount = 7;
// Their captions' text numbers, in the order of Transport.
inline constexpr std::array<int16_t, kTransportCount> kTransportTexts = {962, 969, 963, 964, 965, 966, 967};

struct MenuMark {
  bool enabled = false;
  bool checked = false;
};

struct TransportMarks {
  std::array<MenuMark, kTransportCount> entries{};
  MenuMark& operator[](Transport e) { return entries[static_cast<std::size_t>(e)]; }
  const MenuMark& operator[](Transport e) const { return entries[static_cast<std::size_t>(e)]; }
};

// The marks of each submenu as it opens.
TransportMarks UpdateMusicMenu(Tovrek& t);
TransportMarks UpdateCdMenu(Tovrek& t);
TransportMarks UpdateItemMusicMenu(Tovrek& t);

// The item menu's music submenu is enabled only for an item with a sound,
// on a machine with a sound mixer.
bool ItemMusicMenuEnabled(Tovrek& t);

// A transport entry chosen in each submenu.
void MusicMenuAction(Tovrek& t, Transport entry);
void CdMenuAction(Tovrek& t, Transport entry);
void ItemMusicMenuAction(Tovrek& t, Transport entry);

// The command menu's Music entries outside the submenus.
void ChooseMusicEntry(Tovrek& t);  // text 907
void StopAllEntry(Tovrek& t);      // text 910
void ToggleSkipCdCheck(Tovrek& t);  // text 914, checked while SkipCdCheck is on

}  // namespace tovrek
