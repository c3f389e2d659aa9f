// Opaque references to real windows and cursors, for the ports that place,
// order and activate windows; 0 is none.
#pragma once

#include <cstdint>

namespace tovrek {

using WindowRef = std::uintptr_t;
using CursorRef = std::uintptr_t;

}  // namespace tovrek
