#include "media/startup_music.h"

#include "core/paths.h"
#include "core/tovrek.h"
#include "media/media_names.h"
#include "media/sequence.h"

namespace tovrek {

// A playlist or the disc runs as a sequence; a single file plays once at
// the first tick of the playlist timer, or, in random order, one file drawn
// from its folder. Music that does not exist, or is named by a device, says
// so and plays nothing.
void StartStartupMusic(Tovrek& t, const std::string& selection, bool randomOrder) {
  MediaState& m = t.music;
  if (randomOrder)
    m.RandomOrder = true;
  else
    m.InOrder = true;
  if (!IsCdTrack(selection) && (PathHasReservedName(selection) || !t.os.files.Exists(selection)))
    return ShowMediaError(t);
  if (IsPlaylist(selection) || IsCdTrack(selection)) {
    m.PlayAsSequence = true;
    PrepareSequence(t, selection, std::nullopt);
    m.CurrentEntry = ShortPath(t, selection);
    m.SequenceName = m.CurrentEntry;
  } else {
    m.CurrentEntry = ShortPath(t, selection);
  }
  t.os.timers.Start(TimerId::Playlist, kPlaylistInterval);
}

}  // namespace tovrek
