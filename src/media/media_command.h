// The transport commands of the music player and the speakers' volume.
#pragma once

#include <cstdint>

namespace tovrek {

class Tovrek;

// The media command codes; the hot keys send the first six by number.
enum class MediaCode {
  PlayInOrder = 1,
  Pause = 2,
  Resume = 3,
  Stop = 4,
  Next = 5,
  Previous = 6,
  PlayRandom,
  VolumeUp,
  VolumeDown,
  Mute,
  Eject,
  CloseDoor,
};

// Where a media command comes from.
enum class MediaSource { HotKey, CommandMenu, ItemMenu };

// Carries out a transport command on the music that plays.
void MediaCommand(Tovrek& t, MediaCode code, MediaSource source);
// Moves the speakers' volume by `delta` percent; 0 switches mute on or off.
void ChangeVolume(Tovrek& t, int16_t delta);

}  // namespace tovrek
