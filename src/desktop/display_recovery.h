#pragma once

namespace tovrek {

class Tovrek;

// Acts on a display-mode recovery file left by a crash.
void CheckDisplayRecoveryAtStart(Tovrek& t);

}  // namespace tovrek
