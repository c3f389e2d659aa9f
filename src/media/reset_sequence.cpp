#include "media/reset_sequence.h"

namespace tovrek {

// Music sequences are not built yet, so there is no state to clear.
void ResetSequence(Tovrek& t) { (void)t; }

}  // namespace tovrek
