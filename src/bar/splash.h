// The splash: a small window with an item's icon and a caption, shown while
// an item is launched or a button or bar is dragged.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

void ShowSplash(Tovrek& t, const std::string& caption);
// Hides the splash; the next ShowSplash builds it afresh.
void CloseSplash(Tovrek& t);

}  // namespace tovrek
