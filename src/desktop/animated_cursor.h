// The shape of an animated cursor file (".ani", a RIFF "ACON" file), checked
// before the system's cursor loader sees it: that loader trusts the sizes
// the file gives, and a cut or damaged file takes the program down with it.
#pragma once

#include <string_view>

namespace tovrek {

// Whether `content` begins as a RIFF file, as every animated cursor does.
bool IsRiffFile(std::string_view content);

// Whether an animated cursor's chunks all lie within the file: the RIFF
// size, every chunk and list, the header ("anih") with at least one frame,
// as many frames ("icon" chunks in the "fram" list) as the header counts,
// each a cursor or icon whose images lie within its chunk, and a step
// table ("seq ") and rates ("rate") as long as the header's steps, the
// steps naming frames that exist.
bool AnimatedCursorIsWhole(std::string_view content);

}  // namespace tovrek
