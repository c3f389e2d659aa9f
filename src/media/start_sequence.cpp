#include "media/start_sequence.h"

#include "core/tovrek.h"
#include "media/media_names.h"
#include "media/sequence.h"

namespace tovrek {

// The playlist timer's first tick reads the playlist and starts its first
// entry.
void StartSequence(Tovrek& t, const std::string& name) {
  t.music.PlayAsSequence = true;
  PrepareSequence(t, name, std::nullopt);
  t.music.CurrentEntry = ShortPath(t, name);
  t.os.timers.Start(TimerId::Playlist, kPlaylistInterval);
}

}  // namespace tovrek
