// The item context menu of a bar button.
#pragma once

namespace tovrek {

class Tovrek;

// The menu's entries: the top-level ones by their number (U1..U16), the
// music cascade's as MusicBase + their offset from U2.
namespace item_entry {
inline constexpr int None = 0, Launch = 1, Music = 2, Cut = 3, Copy = 4, Paste = 5, PasteOver = 6, Delete = 7,
                     EmptyBar = 8, Keep = 9, SaveBar = 10, SavedItems = 11, Spacer = 12, NewItem = 13, Edit = 14,
                     Properties = 15, Lock = 16;
inline constexpr int MusicBase = 100;
inline constexpr int PlayInOrder = MusicBase + 1, PlayRandom = MusicBase + 2, Pause = MusicBase + 3,
                     Resume = MusicBase + 4, Stop = MusicBase + 5, Next = MusicBase + 7, Previous = MusicBase + 8,
                     VolumeUp = MusicBase + 10, VolumeDown = MusicBase + 11, Mute = MusicBase + 12,
                     Eject = MusicBase + 14, CloseDoor = MusicBase + 15;
inline constexpr int MusicLast = MusicBase + 15;
}  // namespace item_entry

// Builds, shows and (outside slot mode) carries out the context menu for
// CurrentItem. In slot mode the choice is left in ChosenEntry as an
// item_entry number, for the item editor to carry out.
void ShowItemMenu(Tovrek& t);

// The item_entry number of an entry of the item menu's component, None for
// a separator or an entry of no other menu.
int ItemEntryOf(int component);

// Fills the music cascade of the item menu as it opens.
void InitItemMenuCascade(Tovrek& t, int parent);

// Carries out an entry of the music cascade (transport, volume, the CD's
// door); false for any other entry.
bool ItemMusicEntry(Tovrek& t, int entry);

}  // namespace tovrek
