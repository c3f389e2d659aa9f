/*
 * Does nothing with its arguments: the read reports failure and leaves style and tile as the
 * caller set them.
 */
#include "desktop/wallpaper_style_seam.h"

namespace tovrek {

bool ReadWallpaperStyle(Tovrek& t, std::string& style, std::string& tile) {
  (void)t;
  (void)style;
  (void)tile;
  return false;
}

void ApplyWallpaperStyle(Tovrek& t, const std::string& style, const std::string& tile) {
  (void)t;
  (void)style;
  (void)tile;
}

void RandomWallpaperPick(Tovrek& t, int mode) {
  (void)t;
  (void)mode;
}

}  // namespace tovrek
