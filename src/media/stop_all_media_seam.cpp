#include "media/stop_all_media_seam.h"

namespace tovrek {

// Nothing plays until the music is built.
void StopAllMedia(Tovrek& t) { (void)t; }

}  // namespace tovrek
