// Which monitor the bars live on. The Monitor setting names it: 0 the
// primary monitor, k the k-th monitor counted from the left. A monitor that
// is not there (unplugged, or the desktop made smaller) leaves the bars on
// the primary monitor until it is back; the setting itself never changes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/system.h"

namespace tovrek {

// The edges of a monitor, as bits: an edge that borders another monitor
// does not stop the pointer.
namespace monitor_edge {
inline constexpr uint8_t Top = 1, Right = 2, Bottom = 4, Left = 8;
}

// The monitors by place: ordered by their left edge, then their top; a
// monitor that shows the same area as an earlier one (a mirror) is left out.
std::vector<PixelRect> MonitorsLeftToRight(const std::vector<MonitorArea>& monitors);

// The area of the monitor the setting names, or the primary's where that
// one is not attached. An empty area when the system names no monitor.
PixelRect ChosenMonitor(const std::vector<MonitorArea>& monitors, int choice);

// The edges of `area` along which another monitor lies.
uint8_t InnerEdges(const std::vector<MonitorArea>& monitors, const PixelRect& area);

// The edge bar b (1..8) lies along; 0 for no bar.
uint8_t EdgeOfBar(int bar);

}  // namespace tovrek
