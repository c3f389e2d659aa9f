// The saved-items file: items are kept there before they leave a bar.
#pragma once

namespace tovrek {

class Tovrek;

// Copies CurrentItem into SaveSlot and appends it to the saved-items file,
// unless its Tooltip is empty or its exact line is there already. False,
// after telling the user (text 168 and the file), when the file could not
// be written: a deletion that follows must not go ahead.
bool SaveCurrentItem(Tovrek& t);

}  // namespace tovrek
