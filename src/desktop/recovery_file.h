// The display recovery files in the program folder: the mode to come back
// to, as two lines (width in pixels, bits per pixel).
#pragma once

#include <string>

namespace tovrek {

class Tovrek;
enum class AfterDepthSwitch;

// The file of an item's own mode (NN 0) and of the undo key (NN not 0).
inline constexpr const char* kItemModeFile = "Scrntmp.tvk";
inline constexpr const char* kUndoModeFile = "Scrncor.tvk";

enum class RecoveryFile { ItemMode, Undo };

// Measures the screen again: TwipsPerPixel, ScreenWidth, ScreenHeight and
// ScreenBits.
void ReadScreenMetrics(Tovrek& t);

// Writes ScreenWidth and ScreenBits into "Scrntmp.tvk" (NN 0) or
// "Scrncor.tvk" (NN not 0) in the program folder, replacing it. False when
// the file could not be written.
bool SchrijfFoutbestand(Tovrek& t, int NN);
// The same for a mode measured earlier.
bool WriteRecoveryFile(Tovrek& t, RecoveryFile which, int width, int bits);
std::string RecoveryFilePath(const Tovrek& t, RecoveryFile which);
void DeleteRecoveryFile(Tovrek& t, RecoveryFile which);

// When the file of NN is there: switches back to the mode it holds (both
// numbers not 0), then deletes it, also when it held no usable mode.
void ControleerFoutbestand(Tovrek& t, int NN, AfterDepthSwitch after);

}  // namespace tovrek
