/*
 * Placeholder bodies: the refresh marks nothing and the dialog reports no choice.
 */
#include "desktop/display_menu_seam.h"

namespace tovrek {

void UpdateDisplayMenu(Tovrek& t) { (void)t; }

bool ShowRefreshRateDialog(Tovrek& t, int16_t& rate) {
  (void)t;
  (void)rate;
  return false;
}

}  // namespace tovrek
