// Listing a folder as the folder menus and launch groups see it.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// The entries of `folder` matching `pattern`, sorted case-blind: folders
// as "\" + name first, then the files. `filters` (lower case, may be
// empty) keep only the files whose names contain one of them. Shortcuts
// are resolved unless PopupMenus1 is set: one to a folder, a root or a
// missing target becomes the folder entry "\" + name + "\" + target + "\".
// RunSlot is used to read the shortcuts.
std::vector<std::string> ListFolder(Tovrek& t, const std::string& folder, const std::string& pattern,
                                    const std::vector<std::string>& filters);

}  // namespace tovrek
