#include "actions/leave_windows.h"

namespace tovrek {

// Ending Windows is not built yet: the request is taken and nothing ends.
void LeaveWindows(Tovrek& t, EndMode mode) { (void)t, (void)mode; }

}  // namespace tovrek
