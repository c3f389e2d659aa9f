// What an entry chosen inside a folder or playlist cascade stands for.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// The folder or playlist behind the parent of entry `e` (1 when it has
// none), without a page's "<>" and without a trailing "\" (roots keep
// theirs); sets ChosenParent.
std::string ChosenFolderOf(Tovrek& t, int e);

// The file entry `e` of `folder` names: the folder joined with the entry's
// key, or its caption when it has no key.
std::string EntryFile(Tovrek& t, const std::string& folder, int e);

// After a popup closed without a launch: the bar kept, its highlight gone,
// the poll timer on again.
void KeepBarAfterPopup(Tovrek& t);

}  // namespace tovrek
