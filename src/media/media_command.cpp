#include "media/media_command.h"

namespace tovrek {

// The music player's transport and the mixer's volume are not built yet:
// both calls are taken and do nothing.
void MediaCommand(Tovrek& t, MediaCode code, MediaSource source) { (void)t, (void)code, (void)source; }

void ChangeVolume(Tovrek& t, int16_t delta) { (void)t, (void)delta; }

}  // namespace tovrek
