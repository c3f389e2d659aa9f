// The command menu's Music cascade on the popup component: its entries
// made in the order the command menu numbers them, and the marks of its
// submenus set as they open.
#pragma once

namespace tovrek {

class Tovrek;
class cPopupMenu;

// Makes the children of the Music entry `t9` (text 906, made by the command
// menu), nested cascades included, right after it: the music-files and CD
// submenus with their transport entries disabled until they open, volume,
// mute (ticked while the mute control is on), stop all, eject, close door,
// the CD check (ticked while it is skipped) and one entry per CD drive
// (the drive in use ticked). The Music entry is enabled only with a sound
// mixer.
void AddMusicCascade(Tovrek& t, cPopupMenu& menu, int t9);

// When `parent` is the music-files or the CD submenu of the Music entry
// `t9`, sets its transport entries' states for what plays now. False for
// any other cascade.
bool InitMusicCascade(Tovrek& t, cPopupMenu& menu, int t9, int parent);

}  // namespace tovrek
