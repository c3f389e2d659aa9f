// State of the launcher that other parts read: whether the bar is switched
// off while a launched program runs, the stored parameters while a prompted
// value is used for one launch, and the pause after a launch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrek {

struct LaunchState {
  // 1 while the bar is deactivated because a launched program runs (or the
  // tray icon switched it off). While 1, the poll timer stays off and the
  // tray icon shows its inactive picture.
  uint8_t BarInactive = 0;
  // The item's own Parameters while a value typed into the parameters
  // prompt is used for one launch.
  std::string SavedParameters;
  // True during the pause that lets the launch splash stay after a launch;
  // the poll loop leaves the dialogs alone meanwhile.
  bool LaunchPausing = false;
  // This program's children that ran before the launch that is waited for:
  // an earlier launch still running is not the program to wait for.
  std::vector<uint32_t> ChildrenBeforeLaunch;
  // What ItemFromShortcut found: 2 the shortcut could not be read (or has
  // no target), 3 its target lies in a shell namespace folder; otherwise
  // the value the caller set (0, or 1 while a drop is processed).
  uint8_t ResolveShortcut = 0;
};

}  // namespace tovrek
