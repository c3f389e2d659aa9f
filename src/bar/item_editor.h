#pragma once

namespace tovrek {

class Tovrek;

// Opens the item editor on CurrentItem.
void OpenItemEditor(Tovrek& t);

}  // namespace tovrek
