#include "media/play_media.h"

#include "core/mixer.h"
#include "core/pump_pause.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/media_names.h"

namespace tovrek {

namespace {

constexpr double kCloseSettle = 0.05;           // seconds between closing and opening again
constexpr const char* kChildStyle = "1073741824";  // WS_CHILD: any video window stays inside the bar window

}  // namespace

void PlayMedia(Tovrek& t, const std::string& name, MissingFile missing) {
  HasMixer(t);  // the sound system loads now in any case; the hot-key tick reads the answer
  const std::string lower = Lower(name);
  if (IsCdTrack(lower)) {
    int16_t track = CdTrackNumber(lower);
    CdCommand(t, CdAction::PlayFrom, track);
    return;
  }
  const std::string shortName = ShortPath(t, name);
  if (shortName.empty() && missing == MissingFile::Warn) {
    ShowMediaError(t);
    return;
  }
  t.music.LastMediaFile = shortName;
  if (shortName.empty() || IsPlaylist(shortName)) return;
  OpenAndPlayFile(t, shortName);
  t.os.timers.Start(TimerId::NowPlaying, kNowPlayingInterval);
  t.music.OpenMediaList.push_back(shortName);
}

// The element is quoted, so that a path with blanks (a long path where the
// volume keeps no short names) stays one element, and the command is never
// cut: its closing words keep any video window a child of the bar window.
void OpenAndPlayFile(Tovrek& t, const std::string& name) {
  if (name.empty()) return;
  const std::string alias = AliasOf(t, name);
  Media& mci = t.os.media;
  mci.SendString("Close " + alias);
  PumpPause(t, kCloseSettle);
  const std::string parent = std::to_string(t.os.barWindows.Ref(BarWindow::FrmTovrek));
  const MciReply opened = mci.SendString("open \"" + name + "\" type MPEGVideo Alias " + alias + " parent " +
                                         parent + " Style " + kChildStyle);
  if (opened.error != 0) {
    if (Lower(t.music.CurrentEntry) == name) t.os.timers.Stop(TimerId::Playlist);
    ShowMediaError(t);
    return;
  }
  const int64_t length = LeadingNumber(mci.SendString("status " + alias + " length").text);
  mci.SendString("Play " + alias + " from 0 to " + std::to_string(length));
}

void CloseMedia(Tovrek& t, const std::string& name) {
  if (!name.empty()) t.os.media.SendString("Close " + AliasOf(t, name));
}

void StopAllMedia(Tovrek& t) {
  t.os.media.SendString("close all");
  StopCdIfPlaying(t);
}

}  // namespace tovrek
