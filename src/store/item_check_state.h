// The state of the item check.
#pragma once

#include <vector>

namespace tovrek {

struct ItemCheckState {
  // Set while the check was asked for from the command menu: only then is
  // a check that finds nothing reported.
  bool CheckRequested = false;
  bool CheckMode = false;         // the saved-items dialog shows the check list
  std::vector<int> MissingSlots;  // the slots written to the check list, in order
};

}  // namespace tovrek
