// Reading shortcut files (".lnk") into items and menu entries.
#pragma once

#include <string>

#include "platform/shell_links.h"

namespace tovrek {

class Tovrek;

// Reads the shortcut `path` into `link`. False when it cannot be read.
bool ReadShortcut(Tovrek& t, const std::string& path, ShellLink& link);

// A chain of shortcuts is followed here, never by the shell: the shell
// follows one into the next inside this process, and a chain that comes
// back to itself overflows its stack. At most this many shortcuts are
// followed, the first included.
inline constexpr int kLongestShortcutChain = 4;

// Follows the shortcut `path` while its target is another shortcut that
// can be read: `last` is the shortcut whose target is no shortcut, `link`
// what it holds. A first shortcut that cannot be read leaves `last` at
// `path` and `link` empty. False when the chain comes back to a shortcut
// it passed or holds more than kLongestShortcutChain shortcuts.
bool FollowShortcutChain(Tovrek& t, const std::string& path, std::string& last, ShellLink& link);

// `slot` >= 0: fills that slot of the item table from the shortcut `path`,
// with `text` as its Tooltip. `slot` -1: only returns the shortcut's
// arguments in `text`. A shortcut to a shortcut is read to the end of its
// chain; a chain that loops or is too long cannot be read.
void ItemFromShortcut(Tovrek& t, const std::string& path, int slot, std::string& text);

}  // namespace tovrek
