#include "actions/command_menu_cascades_seam.h"

namespace tovrek {

// No command menu yet: no cascade of its own.
bool InitCommandMenuCascade(Tovrek& t, int parent) {
  (void)t, (void)parent;
  return false;
}

}  // namespace tovrek
