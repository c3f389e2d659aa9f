/*
 * Forces number settings into fixed bounds, in place; an IcoGrootte of 0 becomes 1 here, not 32.
 */
#include "store/option_ranges.h"

#include <algorithm>

namespace tovrek {

namespace {

// Compares as int, so 8-bit and 16-bit settings share it; both bounds must fit T.
template <typename T>
void Clamp(T& value, int low, int high) {
  value = static_cast<T>(std::clamp(static_cast<int>(value), low, high));
}

}  // namespace

void ClampToDialogRanges(Options& o) {
  Clamp(o.AnimatieSnelheid, 1, 999);
  Clamp(o.IcoGrootte, 1, 99);
  Clamp(o.Max, 1, 99);
  Clamp(o.WerkAfstand, 0, 9);
  Clamp(o.Hoek, 0, 999);
  Clamp(o.Gevoeligheid, 0, 999);
  Clamp(o.Focus, 1, 9);
  Clamp(o.PictoRuimte, -7, 25);
  Clamp(o.ScheidingRuimte, -99, 0);
  Clamp(o.HerstartInterval, 1, 999);
  Clamp(o.KolomBreedte, 0, 999);
}

}  // namespace tovrek
