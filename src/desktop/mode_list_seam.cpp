#include "desktop/mode_list_seam.h"

namespace tovrek {

// No modes are listed until the display modes are built.
std::vector<ListedMode> ModeList(Tovrek& t) {
  (void)t;
  return {};
}

}  // namespace tovrek
