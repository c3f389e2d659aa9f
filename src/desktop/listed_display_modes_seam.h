// Stand-in for the display-mode list that listing the display modes fills.
#pragma once

#include <vector>

namespace tovrek {

class Tovrek;

struct ListedDisplayMode {
  int width = 0;
  int height = 0;
  int depth = 0;  // bits per pixel
};

// The modes ListDisplayModes found; none until it is built.
std::vector<ListedDisplayMode> ListedDisplayModes(Tovrek& t);

}  // namespace tovrek
