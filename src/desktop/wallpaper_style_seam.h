// Stand-in for the wallpaper's style values and the random wallpaper until
// they are built: no values known, nothing applied or picked.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Reads "WallpaperStyle" and "TileWallpaper" of the current user's desktop
// settings; false when either cannot be read.
bool ReadWallpaperStyle(Tovrek& t, std::string& style, std::string& tile);
// Writes both values and applies the wallpaper again; a style of "-1"
// removes the wallpaper.
void ApplyWallpaperStyle(Tovrek& t, const std::string& style, const std::string& tile);
// Lists the wallpaper folder anew (mode 1) or picks the next picture from
// the list (mode 0).
void RandomWallpaperPick(Tovrek& t, int mode);

}  // namespace tovrek
