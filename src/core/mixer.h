// Whether the machine has a sound mixer. Opening it loads the whole sound
// system, so it is opened when something first asks, not at start; the
// handle then stays open for the life of the process.
#pragma once

namespace tovrek {

class Tovrek;

// Opens the mixer on the first call; every call gives whether there is one.
bool HasMixer(Tovrek& t);

// Takes the answer as known without opening anything (tests, and a caller
// that already knows).
void KnowMixer(Tovrek& t, bool present);

}  // namespace tovrek
