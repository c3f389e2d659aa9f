#include "desktop/wallpaper.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void ChangeWallpaperAtRandom(Tovrek& t) { (void)t; }

}  // namespace tovrek
