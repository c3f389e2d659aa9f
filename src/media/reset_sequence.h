// Forgetting a music sequence that no longer plays.
#pragma once

namespace tovrek {

class Tovrek;

// Clears the sequence state: every counter and flag to 0, the current and
// sequence names empty.
void ResetSequence(Tovrek& t);

}  // namespace tovrek
