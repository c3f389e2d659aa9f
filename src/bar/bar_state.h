// Shared state flags of the bar.
#pragma once

namespace tovrek {

struct BarState {
  bool Locked = false;
  int OLEDropMode = 1;  // 0 = drops refused
  bool BarShown = false;
  bool Dragging = false;
  bool SlotMode = false;
  bool MenuSwitchRequest = false;
  int DialogUsed = 0;
  bool PauseAfterDialog = false;
  bool ForcedBar = false;
  bool RedrawPending = false;
};

}  // namespace tovrek
