#include "desktop/display_recovery.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void CheckDisplayRecoveryAtStart(Tovrek& t) { (void)t; }

}  // namespace tovrek
