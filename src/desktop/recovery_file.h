// The display recovery files in the program folder: the mode to come back
// to, as two lines (width in pixels, bits per pixel).
#pragma once

namespace tovrek {

class Tovrek;

// The file of an item's own mode (NN 0) and of the undo key (NN not 0).
inline constexpr const char* kItemModeFile = "Scrntmp.tvk";
inline constexpr const char* kUndoModeFile = "Scrncor.tvk";

// Measures the screen again: TwipsPerPixel, ScreenWidth, ScreenHeight and
// ScreenBits.
void ReadScreenMetrics(Tovrek& t);

// Writes ScreenWidth and ScreenBits into "Scrntmp.tvk" (NN 0) or
// "Scrncor.tvk" (NN not 0) in the program folder, replacing it.
void SchrijfFoutbestand(Tovrek& t, int NN);

}  // namespace tovrek
