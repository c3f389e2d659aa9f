// Stand-in for stopping every playing medium until the music is built.
#pragma once

namespace tovrek {

class Tovrek;

// Closes every open MCI device and stops the CD when it plays.
void StopAllMedia(Tovrek& t);

}  // namespace tovrek
