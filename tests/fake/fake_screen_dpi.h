// The monitors' DPI of the tests: one value for every monitor unless a test
// sets one for some, and how often the program asked.
#pragma once

#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/screen_dpi.h"

namespace tovrek {

class FakeScreenDpi : public ScreenDpi {
 public:
  int MonitorDpiAt(Point screen) override {
    ++asked;
    for (const auto& [area, areaDpi] : monitorDpis)
      if (area.left <= screen.x && screen.x < area.right && area.top <= screen.y && screen.y < area.bottom)
        return areaDpi;
    return dpi;
  }
  int dpi = kBaseDpi;  // of every monitor but those of monitorDpis
  std::vector<std::pair<PixelRect, int>> monitorDpis;
  int asked = 0;
};

}  // namespace tovrek
