// The monitors' DPI of the tests: one value for every monitor unless a test
// sets it, and how often the program asked.
#pragma once

#include "platform/screen_dpi.h"

namespace tovrek {

class FakeScreenDpi : public ScreenDpi {
 public:
  int MonitorDpiAt(Point screen) override {
    (void)screen;
    ++asked;
    return dpi;
  }
  int MonitorDpiOf(const PixelBox& area) override {
    (void)area;
    ++asked;
    return dpi;
  }
  int dpi = kBaseDpi;
  int asked = 0;
};

}  // namespace tovrek
