// Telling a whole Windows bitmap file from a damaged one before it is handed
// to the desktop as it is.
#pragma once

#include <string_view>

namespace tovrek {

// True when `bytes` begin with the "BM" of a bitmap file.
bool LooksLikeBmp(std::string_view bytes);

// True when `bytes` are a bitmap file whose headers are sound and which
// holds all the pixel rows its header promises: a file cut short, or one
// whose header claims a picture far larger than the file, is not whole.
bool IsWholeBmp(std::string_view bytes);

}  // namespace tovrek
