// The hot keys tested from the poll tick: the item hot keys, and the keys
// Ctrl+Alt+Shift with a digit (call up a bar), L (lock), U (unlock) and H
// (the command menu).
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Values of MatchHotKeys' argument.
inline constexpr int kBarKeysRefused = 0;  // the locked behaviour: no bar is called up by number
inline constexpr int kBarKeysAllowed = 1;  // the unlocked behaviour, while no bar is shown

// Tests the keys held now. While Locked only the locked behaviour
// (allowBarKeys 0) tests anything, so that a bar cannot be called up by
// number and a held combination launches once a tick.
void MatchHotKeys(Tovrek& t, int allowBarKeys);

// Ctrl+Alt+Shift+L locks and +U unlocks, wherever the pointer is and
// whether a bar is shown or not; nothing with Muisklik3 set.
void MatchLockKeys(Tovrek& t);

// The combination held now as a Sneltoets field: "LW", "RW", "S", "C", "A"
// at their places and the lowest held key from 0-9 and A-Z last. Empty when
// no such key is held.
std::string HeldHotKey(Tovrek& t);
// Whether some item's hot key needs no modifier key (while hot keys are on).
bool BareHotKeyInUse(Tovrek& t);
// Whether a Sneltoets field asks for the held combination: its modifier
// places count as set when they hold anything but a space; the key must be
// the same.
bool HotKeyMatches(const std::string& Sneltoets, const std::string& held);

}  // namespace tovrek
