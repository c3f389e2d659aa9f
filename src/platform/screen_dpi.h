// The dots per inch of a monitor: what the bars draw at. Sizes the program
// keeps are pixels at 96 DPI and are scaled to this when drawn.
#pragma once

#include "platform/bar_windows.h"
#include "platform/input.h"

namespace tovrek {

// The DPI of a screen drawn at the size the sizes were made for.
inline constexpr int kBaseDpi = 96;

// A size in pixels at 96 DPI as pixels at `dpi`, rounded half away from
// zero as MulDiv rounds; a negative size (a negative spacing) keeps its
// sign. At 96 DPI, or an unknown one, the size itself.
inline int ScaledPixels(int pixels96, int dpi) {
  if (dpi <= 0 || dpi == kBaseDpi) return pixels96;
  const long long size = pixels96 < 0 ? -static_cast<long long>(pixels96) : pixels96;
  const long long magnitude = (size * dpi + kBaseDpi / 2) / kBaseDpi;
  return static_cast<int>(pixels96 < 0 ? -magnitude : magnitude);
}

class ScreenDpi {
 public:
  virtual ~ScreenDpi() = default;
  // The DPI of the monitor under the point, or the nearest one; the
  // primary monitor holds the point (0, 0). 96 where the system cannot say.
  virtual int MonitorDpiAt(Point screen) = 0;
};

}  // namespace tovrek
