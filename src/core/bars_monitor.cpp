/*
 * Turns the system's monitor list and the Monitor setting into one rectangle, and finds which
 * sides of a rectangle touch a neighbour. ChosenMonitor counts through MonitorsLeftToRight, so a
 * setting numbers distinct areas, not list entries. InnerEdges and EdgeOfBar answer in the same
 * bits, so their results can be tested against each other with &.
 */
#include "core/bars_monitor.h"

#include <algorithm>

namespace tovrek {

namespace {

bool IsEmpty(const PixelRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Two stretches [a0, a1) and [b0, b1) share at least one pixel.
bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

}  // namespace

std::vector<PixelRect> MonitorsLeftToRight(const std::vector<MonitorArea>& monitors) {
  std::vector<PixelRect> places;
  for (const MonitorArea& m : monitors)
    if (!IsEmpty(m.rect) && std::find(places.begin(), places.end(), m.rect) == places.end()) places.push_back(m.rect);
  // Areas with left, top at (0, 1080), (0, 0) and (-1280, 0) come out in reverse, so choice 1 is
  // the one at -1280.
  std::stable_sort(places.begin(), places.end(), [](const PixelRect& a, const PixelRect& b) {
    return a.left != b.left ? a.left < b.left : a.top < b.top;
  });
  return places;
}

PixelRect ChosenMonitor(const std::vector<MonitorArea>& monitors, int choice) {
  const std::vector<PixelRect> places = MonitorsLeftToRight(monitors);
  // Without the lower bound, choice 0 would pass the size test and index before the first place.
  if (choice >= 1 && static_cast<size_t>(choice) <= places.size()) return places[static_cast<size_t>(choice - 1)];
  for (const MonitorArea& m : monitors)
    if (m.primary && !IsEmpty(m.rect)) return m.rect;
  // No monitor says it is the primary: the one at the desktop's origin is.
  for (const PixelRect& r : places)
    if (r.left <= 0 && 0 < r.right && r.top <= 0 && 0 < r.bottom) return r;
  return places.empty() ? PixelRect{} : places.front();
}

uint8_t InnerEdges(const std::vector<MonitorArea>& monitors, const PixelRect& a) {
  uint8_t edges = 0;
  for (const MonitorArea& m : monitors) {
    const PixelRect& o = m.rect;
    if (IsEmpty(o) || o == a) continue;
    const bool alongX = Overlap(a.left, a.right, o.left, o.right);
    const bool alongY = Overlap(a.top, a.bottom, o.top, o.bottom);
    // Right and bottom are exclusive, so neighbours share a coordinate: a spanning 0 to 1920 has a
    // monitor with left 1920 on its Right. Monitors meeting only at a corner overlap along neither
    // axis and set no bit.
    if (alongX && o.bottom == a.top) edges |= monitor_edge::Top;
    if (alongX && o.top == a.bottom) edges |= monitor_edge::Bottom;
    if (alongY && o.left == a.right) edges |= monitor_edge::Right;
    if (alongY && o.right == a.left) edges |= monitor_edge::Left;
  }
  return edges;
}

uint8_t EdgeOfBar(int bar) {
  switch (bar) {
    case 1: case 2: return monitor_edge::Top;
    case 3: case 4: return monitor_edge::Right;
    case 5: case 6: return monitor_edge::Bottom;
    case 7: case 8: return monitor_edge::Left;
    default: return 0;
  }
}

}  // namespace tovrek
