// Stand-ins for the music player's parts that the command menu calls until
// they are built: the mute state, the music choice, sequences and the
// cascades' states.
#pragma once

#include <string>

#include "media/media_command.h"

namespace tovrek {

class Tovrek;

// Whether the speakers' mute control is on; false when there is no mixer.
bool SpeakersMuted(Tovrek& t);
// Lets the user choose the music selection in the file browser.
void ChooseMusic(Tovrek& t);
// Sets PlayAsSequence, and SequenceName when `sequenceName` is not empty.
void SetPlayAsSequence(Tovrek& t, bool on, const std::string& sequenceName);
// Readies the playlist or CD named for `code` (in order or at random).
void PrepareSequence(Tovrek& t, const std::string& name, MediaCode code);
// Set the states of the media-file and the CD cascades as they open.
void UpdateMusicMenu(Tovrek& t);
void UpdateCdMenu(Tovrek& t);

}  // namespace tovrek
