// The item check: slots whose program, icon, sound or working folder is
// gone, listed in the saved-items dialog's check mode.
#pragma once

#include <string>

#include "platform/files.h"

namespace tovrek {

class Tovrek;

// The check list, beside the program while the check dialog is open.
inline constexpr const char* kCheckListFile = "TvkTemp.tvk";

// Whether a path of an item passes the check. `folderAllowed`: the path
// (a program or working folder) passes as well when it is a folder.
bool PathPasses(Tovrek& t, const std::string& path, bool folderAllowed);

// The slot's first failing path decides: true when the slot fails.
bool SlotFails(Tovrek& t, int slot);

// Checks every item (CheckItems) and, when some fail, shows them in the
// saved-items dialog's check mode, repeating after a visit to the editor.
void CheckAllItems(Tovrek& t);

// The check asked for from the command menu: CheckAllItems with
// CheckRequested set during the call, so that a check that finds nothing
// says so.
void CheckAllItemsAsked(Tovrek& t);

}  // namespace tovrek
