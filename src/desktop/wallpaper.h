#pragma once

namespace tovrek {

class Tovrek;

// Changes the wallpaper from the wallpaper folder.
void ChangeWallpaperAtRandom(Tovrek& t);

}  // namespace tovrek
