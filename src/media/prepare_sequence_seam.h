// Stand-in for preparing a music sequence from a playlist or a sound.
#pragma once

#include <string>

#include "media/media_command.h"

namespace tovrek {

class Tovrek;

// Loads `list` as the music sequence, to be played in the order `code`
// asks (PlayInOrder or PlayRandom). Nothing until the playlists are built.
void PrepareSequence(Tovrek& t, const std::string& list, MediaCode code);

}  // namespace tovrek
