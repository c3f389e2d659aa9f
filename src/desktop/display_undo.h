// The undo window after a display switch: for 10 seconds Ctrl+Enter
// returns to the mode that was left.
#pragma once

#include <cstdint>

namespace tovrek {

class Tovrek;

inline constexpr int kUndoTickInterval = 100;    // ms, the timer TimerBeeldHerstel
inline constexpr uint32_t kUndoWindowMs = 10000;

// A tick of TimerBeeldHerstel.
void TimerBeeldHerstel(Tovrek& t);

}  // namespace tovrek
