// The item context menu of a bar button.
#pragma once

namespace tovrek {

class Tovrek;

// Builds, shows and carries out the context menu for CurrentItem.
void ShowItemMenu(Tovrek& t);

}  // namespace tovrek
