/*
 * Builds the shift mask bit by bit: flags 0x000C with Alt held give 1 + 2 + 4 = 7.
 */
#include "bar/mouse_shift.h"

#include "platform/bar_windows.h"

namespace tovrek {

int MouseEventShift(uint32_t flags, bool altHeld) {
  int shift = 0;
  if ((flags & kMouseFlagShift) != 0) shift |= shift_mask::Shift;
  if ((flags & kMouseFlagControl) != 0) shift |= shift_mask::Ctrl;
  if (altHeld) shift |= shift_mask::Alt;
  return shift;
}

}  // namespace tovrek
