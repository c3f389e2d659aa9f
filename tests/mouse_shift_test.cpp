// The shift state of a mouse event comes from the event's own flags, so a
// Shift released before the event is handled still counts.
#include <gtest/gtest.h>

#include "bar/mouse_shift.h"
#include "platform/bar_windows.h"

namespace tovrek {
namespace {

TEST(MouseShift, ShiftAndCtrlFromTheEventAltFromTheKeys) {
  struct Case {
    uint32_t flags;
    bool alt;
    int shift;
  };
  constexpr uint32_t kLeftButton = 0x0001, kRightButton = 0x0002;
  for (const Case c : {Case{0, false, 0}, Case{kMouseFlagShift | kLeftButton, false, shift_mask::Shift},
                       Case{kMouseFlagControl, false, shift_mask::Ctrl}, Case{kRightButton, true, shift_mask::Alt},
                       Case{kMouseFlagShift | kMouseFlagControl, true, 7}}) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(MouseEventShift(c.flags, c.alt), c.shift);
  }
}

}  // namespace
}  // namespace tovrek
