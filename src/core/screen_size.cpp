/*
 * Keeps the size in the core state behind a flag; a display change clears the flag and asks again
 * at once.
 */
#include "core/screen_size.h"

#include "core/tovrek.h"

namespace tovrek {

Point ScreenSize(Tovrek& t) {
  CoreState& c = t.core;
  if (!c.ScreenSizeKnown) {
    const Point size = t.os.system.ScreenPixels();
    c.KnownScreenWidth = size.x;
    c.KnownScreenHeight = size.y;
    c.ScreenSizeKnown = true;
  }
  return {c.KnownScreenWidth, c.KnownScreenHeight};
}

void ScreenSizeChanged(Tovrek& t) {
  t.core.ScreenSizeKnown = false;
  ScreenSize(t);
}

}  // namespace tovrek
