#include "media/reset_sequence.h"

#include "core/tovrek.h"

namespace tovrek {

// The entries and their marks stay: a new sequence reads or sizes its own.
void ResetSequence(Tovrek& t) {
  MediaState& m = t.music;
  m.PlayedReady = false;
  m.SequenceActive = false;
  m.EntryIndex = 0;
  m.PlaylistLoaded = false;
  m.PlayAsSequence = false;
  m.InOrder = false;
  m.RandomOrder = false;
  m.SequenceName.clear();
  m.CurrentEntry.clear();
}

}  // namespace tovrek
