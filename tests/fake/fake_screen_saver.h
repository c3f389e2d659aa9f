// The screen-saver fake: whether one is active, and the starts asked for.
#pragma once

#include <vector>

#include "platform/screen_saver.h"

namespace tovrek {

class FakeScreenSaver : public ScreenSaver {
 public:
  bool Active() override { return active; }
  void Start(WindowRef owner) override { starts.push_back(owner); }

  bool active = false;
  std::vector<WindowRef> starts;  // the owner of each start
};

}  // namespace tovrek
