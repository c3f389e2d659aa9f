// Stand-in for the refresh-rate dialog until the display modes are built.
#pragma once

#include <cstdint>

namespace tovrek {

class Tovrek;

// Lets the user choose a refresh rate; false when cancelled, else `rate`
// holds the choice in Hz.
bool ChooseRefreshRate(Tovrek& t, int16_t& rate);

}  // namespace tovrek
