#include "media/play_media.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void PlayMedia(Tovrek& t, const std::string& name) { (void)t, (void)name; }

}  // namespace tovrek
