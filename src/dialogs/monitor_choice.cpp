/*
 * Numbers the attached monitors from 1 in left-to-right order, so a choice is a place in that
 * order; 0 stands for the primary.
 */
#include "dialogs/monitor_choice.h"

#include "core/bars_monitor.h"
#include "core/tovrek.h"

namespace tovrek {

std::vector<MonitorEntry> MonitorEntries(Tovrek& t, int current) {
  const std::vector<MonitorArea> monitors = t.os.system.Monitors();
  const std::vector<PixelRect> places = MonitorsLeftToRight(monitors);
  const PixelRect primary = ChosenMonitor(monitors, 0);
  std::vector<MonitorEntry> entries{{t.Text(177), 0}};
  const int count = static_cast<int>(places.size());
  // With 2 monitors attached and current 4, the loop runs to 4: 3 is skipped, while 4 still gets
  // an entry, with text 182 added to its caption.
  const int last = current > count ? current : count;
  for (int k = 1; k <= last; ++k) {
    const bool attached = k <= count;
    // The primary's own place is the first entry already, unless it is the
    // setting's.
    if (attached && places[static_cast<size_t>(k - 1)] == primary && k != current) continue;
    if (!attached && k != current) continue;
    std::string caption = t.Text(178) + " " + std::to_string(k);
    if (!attached) caption += " " + t.Text(182);
    entries.push_back({caption, k});
  }
  return entries;
}

}  // namespace tovrek
