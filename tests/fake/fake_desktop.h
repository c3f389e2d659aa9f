// The desktop fake: whether the desktop icons are on show.
#pragma once

#include <vector>

#include "platform/desktop.h"

namespace tovrek {

class FakeDesktop : public Desktop {
 public:
  bool ShowIcons(DesktopIcons state) override {
    if (!hasProgman) return false;
    icons = state;
    requests.push_back(state);
    return true;
  }

  bool hasProgman = true;
  DesktopIcons icons = DesktopIcons::Shown;
  std::vector<DesktopIcons> requests;
};

}  // namespace tovrek
