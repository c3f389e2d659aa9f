#pragma once

namespace tovrek {

class Tovrek;

// Acts on the display-mode recovery files left by a program that ended
// inside a switch's undo window or while an item ran in its own mode.
void CheckDisplayRecoveryAtStart(Tovrek& t);

}  // namespace tovrek
