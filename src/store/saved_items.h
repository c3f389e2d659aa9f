// The saved-items file: items are kept there before they leave a bar.
#pragma once

namespace tovrek {

class Tovrek;

// Copies CurrentItem into SaveSlot and appends it to the saved-items file,
// unless its Tooltip is empty or its exact line is there already.
void SaveCurrentItem(Tovrek& t);

}  // namespace tovrek
