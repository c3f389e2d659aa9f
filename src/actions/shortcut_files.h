// Reading shortcut files (".lnk") into items and menu entries.
#pragma once

#include <string>

#include "platform/shell_links.h"

namespace tovrek {

class Tovrek;

// Reads the shortcut `path` into `link`. False when it cannot be read.
bool ReadShortcut(Tovrek& t, const std::string& path, ShellLink& link);

// `slot` >= 0: fills that slot of the item table from the shortcut `path`,
// with `text` as its Tooltip. `slot` -1: only returns the shortcut's
// arguments in `text`.
void ItemFromShortcut(Tovrek& t, const std::string& path, int slot, std::string& text);

}  // namespace tovrek
