/*
 * Accepts a sequence request and ignores it, changing no state.
 */
#include "media/prepare_sequence_seam.h"

namespace tovrek {

void PrepareSequence(Tovrek& t, const std::string& list, MediaCode code) {
  (void)t, (void)list, (void)code;
}

}  // namespace tovrek
