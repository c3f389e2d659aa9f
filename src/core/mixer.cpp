/*
 * Asks for the mixer once and keeps the answer, a failure included, in the core state.
 */
#include "core/mixer.h"

#include "core/tovrek.h"

namespace tovrek {

bool HasMixer(Tovrek& t) {
  if (!t.core.MixerAsked) KnowMixer(t, t.os.media.OpenMixer());
  return t.core.MixerPresent;
}

void KnowMixer(Tovrek& t, bool present) {
  t.core.MixerAsked = true;
  t.core.MixerPresent = present;
}

}  // namespace tovrek
