// Reading and writing the options file and the group options file.
#pragma once

#include "store/options_repack.h"  // RepackItems, GrowItems

namespace tovrek {

class Tovrek;

// Sets every setting to the value it has before the options file is read
// (Hoek from the screen width, CdDrive to the drive found at start-up), and
// sets OptionsFile and GroupOptionsFile from UserFolder and ItemsFile.
void ResetOptions(Tovrek& t);

// Reads the options file and the group options file into the settings,
// applying the corrections of each line. A missing options file is written
// with the defaults (the settings keep their reset values); a missing group
// options file is written from Max with all bars unlocked. An existing group
// file is never rewritten here. Then the transparency and cursor are applied.
void LeesTovrek(Tovrek& t);

// Writes both files whole from the settings in memory, then calls LeesTovrek.
void SaveOptions(Tovrek& t);

}  // namespace tovrek
