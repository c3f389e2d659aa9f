// The adapter's display modes as read at start-up, and the undo window
// that follows a switch.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display_settings.h"

namespace tovrek {

struct DisplayState {
  // The modes in the order the adapter lists them (mode numbers 0, 1, ...).
  std::vector<DisplayMode> ModeList;
  int ModeCount = 0;
  bool ModesListed = false;  // ModeList was read (EnsureDisplayModes)
  // NT family: the distinct refresh rates of ModeList in the order they
  // first appear, without 0 and 1 (the adapter's default). Empty on 9x.
  std::vector<int> RefreshRates;
  // The height that goes with the width of the last QuickResText.
  int TargetHeight = 0;

  // The undo window, timed by the tick count so that midnight does not
  // stretch it: running from UndoStart, last looked at UndoLastTick (ms).
  bool UndoRunning = false;
  uint32_t UndoStart = 0;
  uint32_t UndoLastTick = 0;
};

}  // namespace tovrek
