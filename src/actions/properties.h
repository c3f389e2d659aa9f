#pragma once

#include <string>

#include "platform/window_ref.h"

namespace tovrek {

class Tovrek;

// The shell's properties sheet of `path`, owned by `owner`. Counts as a
// shell window opened: the idle restart is called off.
void ShowProperties(Tovrek& t, const std::string& path, WindowRef owner);

}  // namespace tovrek
