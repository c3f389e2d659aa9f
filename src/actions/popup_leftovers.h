// What a closed popup menu leaves behind.
#pragma once

namespace tovrek {

class Tovrek;

// When a popup menu has left state behind (entries listed, a popup kind
// set): clears the hidden file list, the popup component and its image
// list, the entry lists and the popup kind, and deletes the menu record
// file. Called on every poll tick, so it returns at once when there is
// nothing to clear.
void ClearClosedPopupState(Tovrek& t);

}  // namespace tovrek
