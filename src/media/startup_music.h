// Music at start-up: the selection of the options, started through the
// playlist timer once the media subsystem is in.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Starts `selection` (a playlist or CD as a sequence, anything else as one
// media file), in random order when asked.
void StartStartupMusic(Tovrek& t, const std::string& selection, bool randomOrder);

}  // namespace tovrek
