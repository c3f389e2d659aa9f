#include "core/screen_size.h"

#include "bar/bar_scale.h"
#include "core/bars_monitor.h"
#include "core/poll_rest.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

void KeepBarsMonitor(Tovrek& t) {
  CoreState& c = t.core;
  const std::vector<MonitorArea> monitors = t.os.system.Monitors();
  PixelRect area = ChosenMonitor(monitors, t.options.Monitor);
  if (area.right <= area.left || area.bottom <= area.top) {
    const Point size = t.os.system.ScreenPixels();
    area = {0, 0, size.x, size.y};
  }
  c.KnownScreenLeft = area.left;
  c.KnownScreenTop = area.top;
  c.KnownScreenWidth = area.right - area.left;
  c.KnownScreenHeight = area.bottom - area.top;
  c.KnownInnerEdges = InnerEdges(monitors, area);
  c.ScreenSizeKnown = true;
  // The forms the bars open come up on the bars' monitor too.
  t.os.forms.SetHomeMonitor(area);
}

CoreState& Known(Tovrek& t) {
  if (!t.core.ScreenSizeKnown) KeepBarsMonitor(t);
  return t.core;
}

}  // namespace

Point ScreenSize(Tovrek& t) {
  const CoreState& c = Known(t);
  return {c.KnownScreenWidth, c.KnownScreenHeight};
}

Point ScreenOrigin(Tovrek& t) {
  const CoreState& c = Known(t);
  return {c.KnownScreenLeft, c.KnownScreenTop};
}

PixelRect ScreenArea(Tovrek& t) {
  const CoreState& c = Known(t);
  return {c.KnownScreenLeft, c.KnownScreenTop, c.KnownScreenLeft + c.KnownScreenWidth,
          c.KnownScreenTop + c.KnownScreenHeight};
}

uint8_t ScreenInnerEdges(Tovrek& t) { return Known(t).KnownInnerEdges; }

// The zones follow the screen: a resting poll ticks once to arm the watch
// with the new ones.
void ScreenSizeChanged(Tovrek& t) {
  KeepBarsMonitor(t);
  BarsDpiChanged(t);  // another monitor may draw at another DPI
  WakePoll(t, WakeTick::AtBeat);
}

void BarsMonitorChosen(Tovrek& t) {
  KeepBarsMonitor(t);
  TakeBarsDpi(t);
  WakePoll(t, WakeTick::AtBeat);
}

}  // namespace tovrek
