// What the media devices report: finished or not, and their mode; the
// now-playing timer that closes finished files.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// True when the media name has played to its end, or nothing is open under
// it. The name is normalised in place: lower case, and a file's short path.
bool MediaFinished(Tovrek& t, std::string& name);

// "playing", "paused", "stopped" and the other MCI mode words; empty when
// the name is not open.
std::string MediaMode(Tovrek& t, const std::string& name);

// Tick of the now-playing timer: closes the opened files that have
// finished, and goes off when none is left.
void TimerWatSpeelt(Tovrek& t);

}  // namespace tovrek
