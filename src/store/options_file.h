// Reading and writing the options file and the group options file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/options_repack.h"  // RepackItems, GrowItems

namespace tovrek {

class Tovrek;

// Sets OptionsFile (UserFolder + "\" + text 999 + ".cfg") and
// GroupOptionsFile (ItemsFile with ".ini" replaced by ".cfg").
void SetOptionsPaths(Tovrek& t);
// The group's items file with its extension (".ini") replaced: the group's
// other files, its options (".cfg") and its layout note (".lay").
std::string ItemsFileWith(const Tovrek& t, const char* extension);

// Hoek's reset value: the screen width in twips divided by 225.
int16_t HoekResetValue(const Tovrek& t);

// Sets every setting to the value it has before the options file is read
// (Hoek from the screen width, CdDrive to the drive found at start-up, Max
// 0, every bar unlocked), and sets the two paths.
void ResetOptions(Tovrek& t);

// Reads the options file and the group options file into the settings,
// applying the corrections of each line (line 39 only as a drive root,
// line 46 16 or 32, a blank line 59 switches RandomWallpaper off, Max
// below 1 becomes 10, pictures that do not load are forgotten). A missing
// options file is written with the defaults and the settings keep their
// reset values; a missing group options file is written from Max with every
// bar unlocked; an existing group options file is never rewritten here.
// Then the transparency and the pointer of the bar are applied.
void LeesTovrek(Tovrek& t);

// Writes both files whole from the settings in memory, then calls LeesTovrek.
void SaveOptions(Tovrek& t);

// The 65 lines written when the options file is missing.
std::vector<std::string> DefaultOptionLines(const Tovrek& t);
// The 66 lines of the options file for the settings in memory.
std::vector<std::string> OptionLines(const Tovrek& t);

// The pointer over the bar from WindowsStandaardCursor and Muiswijzer: the
// bar window's class cursor as it was at start, or the cursor loaded from
// Muiswijzer as the highlight box's class cursor. A cursor file that does
// not load is forgotten; a cursor loaded before is destroyed once replaced.
void ApplyBarCursor(Tovrek& t);

}  // namespace tovrek
