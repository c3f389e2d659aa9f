// The user's settings and the group's settings.
#pragma once

#include <string>

#include "store/item_table.h"

namespace tovrek {

struct Options {
  int Max = kDefaultMax;  // items per bar, 1..99
  bool AutoCheck0 = false;
  int RandomWallpaper = 0;
  std::string WallpaperFolder;
  int HerstartInterval = 0;
  int Reload = 1;
};

}  // namespace tovrek
