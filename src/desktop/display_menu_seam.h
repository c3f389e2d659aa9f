// Stand-in for the display cascade's refresh until display modes are
// listed, and for the refresh-rate dialog.
#pragma once

#include <cstdint>

namespace tovrek {

class Tovrek;

// Marks the current display mode in the command menu's display cascade,
// just before it opens.
void UpdateDisplayMenu(Tovrek& t);
// Shows the refresh-rate dialog modally; true when it was closed with OK,
// `rate` then holds the rate chosen in its list.
bool ShowRefreshRateDialog(Tovrek& t, int16_t& rate);

}  // namespace tovrek
