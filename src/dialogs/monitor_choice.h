// The entries of the options dialog's monitor box: the primary monitor
// first, then the others by their place from the left, each with the value
// of the Monitor setting it stands for.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

struct MonitorEntry {
  std::string caption;
  int choice = 0;  // the Monitor setting
};

// The monitors attached now, and `current` (the setting as it stands) even
// when its monitor is not: a choice the user did not change is kept.
std::vector<MonitorEntry> MonitorEntries(Tovrek& t, int current);

}  // namespace tovrek
