/*
 * Returns an empty list whatever the state, so callers find no modes.
 */
#include "desktop/listed_display_modes_seam.h"

namespace tovrek {

std::vector<ListedDisplayMode> ListedDisplayModes(Tovrek& t) {
  (void)t;
  return {};
}

}  // namespace tovrek
