#include "media/startup_music.h"

namespace tovrek {

// Nothing plays until the playlists and the media player are built.
void StartStartupMusic(Tovrek& t, const std::string& selection, bool randomOrder) {
  (void)t;
  (void)selection;
  (void)randomOrder;
}

}  // namespace tovrek
