#pragma once

namespace tovrek {

class Tovrek;

// Stops the audio CD when it is playing.
void StopCdIfPlaying(Tovrek& t);

}  // namespace tovrek
