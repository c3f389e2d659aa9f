#include "desktop/display_recovery.h"

#include "desktop/display_change.h"
#include "desktop/recovery_file.h"

namespace tovrek {

// No options have been read yet: a switch of depth leaves them alone. A
// switch whose undo window was still open when the program ended is undone
// first; the mode an item's own mode left comes last, as the older of the
// two.
void CheckDisplayRecoveryAtStart(Tovrek& t) {
  ControleerFoutbestand(t, 1, AfterDepthSwitch::KeepOptions);
  ControleerFoutbestand(t, 0, AfterDepthSwitch::KeepOptions);
}

}  // namespace tovrek
