#include "dialogs/refresh_rate_seam.h"

namespace tovrek {

// Cancelled until the refresh-rate dialog is built.
bool ChooseRefreshRate(Tovrek& t, int16_t& rate) {
  (void)t;
  (void)rate;
  return false;
}

}  // namespace tovrek
