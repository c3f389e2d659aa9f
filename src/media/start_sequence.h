#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Plays a playlist (".qpl" or ".m3u") as a sequence through the playlist
// timer.
void StartSequence(Tovrek& t, const std::string& name);

}  // namespace tovrek
