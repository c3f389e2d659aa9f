#include "media/cd_audio.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void StopCdIfPlaying(Tovrek& t) { (void)t; }

}  // namespace tovrek
