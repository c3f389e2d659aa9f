// The shift state of a mouse event, taken from the event itself.
#pragma once

#include <cstdint>

namespace tovrek {

// The key flags a mouse message carries, as Windows numbers them.
inline constexpr uint32_t kMouseFlagShift = 0x0004;    // MK_SHIFT
inline constexpr uint32_t kMouseFlagControl = 0x0008;  // MK_CONTROL

// The shift mask (1 Shift, 2 Ctrl, 4 Alt) of a mouse event: Shift and Ctrl
// as the event's flags give them, which tell how the keys were when it
// happened, not when it is handled; Alt, which a mouse message does not
// carry, from `altHeld`.
int MouseEventShift(uint32_t flags, bool altHeld);

}  // namespace tovrek
