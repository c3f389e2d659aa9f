// Stand-in for the list of display modes until the display modes are built.
#pragma once

#include <vector>

namespace tovrek {

class Tovrek;

struct ListedMode {
  int width = 0;  // pixels
  int bits = 0;   // bits per pixel
};

// The display modes ListDisplayModes found.
std::vector<ListedMode> ModeList(Tovrek& t);

}  // namespace tovrek
