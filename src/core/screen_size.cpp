#include "core/screen_size.h"

#include "core/poll_rest.h"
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

// The zones follow the screen: a resting poll ticks once to arm the watch
// with the new ones.
void ScreenSizeChanged(Tovrek& t) {
  t.core.ScreenSizeKnown = false;
  ScreenSize(t);
  WakePoll(t, WakeTick::AtBeat);
}

}  // namespace tovrek
