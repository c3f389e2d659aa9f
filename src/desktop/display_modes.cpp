#include "desktop/display_modes.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void ListDisplayModes(Tovrek& t) { (void)t; }

}  // namespace tovrek
