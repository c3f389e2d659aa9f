/*
 * Answers true whatever the state, so callers treat the choice as cancelled.
 */
#include "desktop/picture_cancelled_seam.h"

namespace tovrek {

bool PictureCancelled(const Tovrek& t) {
  (void)t;
  return true;
}

}  // namespace tovrek
