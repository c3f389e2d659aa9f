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

// Where a media command comes from, which decides what it acts on: the
// hot keys act on what plays now, the command menu's Music submenu on the
// music selection and its CD submenu on the disc, the item menu on the
// current item's sound.
enum class MediaSource { HotKey, CommandMenu, ItemMenu, CdMenu };

// Carries out a transport command on the music that plays.
void MediaCommand(Tovrek& t, MediaCode code, MediaSource source);
// Moves the speakers' volume by `delta` percent; 0 switches mute on or off.
void ChangeVolume(Tovrek& t, int16_t delta);
// True while the speakers' mute control is on (the mute entries' mark).
bool MuteOn(Tovrek& t);

}  // namespace tovrek
