#include "desktop/display_change.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void ChangeDisplayMode(Tovrek& t, int width, int& depth) { (void)t, (void)width, (void)depth; }

}  // namespace tovrek
