// The program keys of the hot-key timer, all with Ctrl, Alt and Shift held:
// media transport and volume, a window kept on top or not, the desktop
// icons, shutting Windows down, dialling and hanging up.
#pragma once

namespace tovrek {

class Tovrek;

// Whether one of the program's dialogs is open.
bool DialogOpen(const Tovrek& t);

// Tests the program keys held now; nothing with Muisklik3 set.
void SystemHotKeys(Tovrek& t);

// The hot-key timer's tick: the program keys, then the bar's drops kept
// refused while Locked, the sequence state of a playlist that no longer
// plays, and the right-clicked popup entry. A tick that starts while one
// pauses returns at once.
void TimerHotkey(Tovrek& t);

}  // namespace tovrek
