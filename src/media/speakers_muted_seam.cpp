/*
 * Only ChooseMusic acts, by passing on to the music browser; SpeakersMuted reports unmuted
 * whatever the mixer says, and the rest leave the player's state unchanged.
 */
#include "media/speakers_muted_seam.h"

#include "dialogs/file_browser.h"

namespace tovrek {

bool SpeakersMuted(Tovrek& t) {
  (void)t;
  return false;
}

void ChooseMusic(Tovrek& t) { ShowMusicBrowser(t); }

void SetPlayAsSequence(Tovrek& t, bool on, const std::string& sequenceName) {
  (void)t;
  (void)on;
  (void)sequenceName;
}

void PrepareSequence(Tovrek& t, const std::string& name, MediaCode code) {
  (void)t;
  (void)name;
  (void)code;
}

void UpdateMusicMenu(Tovrek& t) { (void)t; }
void UpdateCdMenu(Tovrek& t) { (void)t; }

}  // namespace tovrek
