#include "desktop/display_recovery.h"

#include "desktop/display_change.h"
#include "desktop/recovery_file.h"

namespace tovrek {

// No options have been read yet: a switch of depth leaves them alone.
void CheckDisplayRecoveryAtStart(Tovrek& t) { ControleerFoutbestand(t, 0, AfterDepthSwitch::KeepOptions); }

}  // namespace tovrek
