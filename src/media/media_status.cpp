#include "media/media_status.h"

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/media_names.h"
#include "media/play_media.h"

namespace tovrek {

namespace {

std::string Send(Tovrek& t, const std::string& command) { return t.os.media.SendString(command).text; }

// A reply that reads as a whole number; false for an empty or other reply.
bool ReadsAsNumber(const std::string& reply) {
  const std::string s = Trim(reply);
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool FileFinished(Tovrek& t, const std::string& name) {
  const std::string alias = AliasOf(t, name);
  const std::string length = Send(t, "status " + alias + " length");
  const std::string position = Send(t, "status " + alias + " position");
  if (LeadingNumber(length) <= 0 || LeadingNumber(position) <= 0) return true;
  if (!ReadsAsNumber(length) || !ReadsAsNumber(position)) return true;
  return LeadingNumber(position) >= LeadingNumber(length) - 1;
}

// The disc has finished the entry's track when another track plays, or the
// position (mm:ss:ff) stands at the track's length. In a playlist the
// entry's place in the list is no track number: the track is the one the
// entry names.
bool CdTrackFinished(Tovrek& t, const std::string& name) {
  const int16_t track = t.music.IsPlaylist == 1 ? CdTrackNumber(name) : t.music.EntryIndex;
  OpenCdAlias(t);
  Send(t, "set cd time format tmsf wait");
  const std::string length = Send(t, "status cd length track " + std::to_string(track));
  const std::string position = Send(t, "status cd position");
  const bool finished = LeadingNumber(position.substr(0, 2)) != track ||
                        (position.size() >= 3 && position.substr(3, 8) == length.substr(0, 8));
  if (finished) CdCommand(t, CdAction::Stop);
  return finished || LeadingNumber(position) <= 0 || LeadingNumber(length) <= 0;
}

}  // namespace

// A file that is gone keeps its old name, so that its device, still open
// under that name, can be asked and closed. A playlist is never opened as
// media and a device name never reaches MCI: asking after either would make
// MCI open it.
bool MediaFinished(Tovrek& t, std::string& name) {
  name = Lower(name);
  if (IsCdTrack(name)) return CdTrackFinished(t, name);
  if (name.empty() || IsPlaylist(name) || PathHasReservedName(name)) return true;
  const std::string shortName = ShortPath(t, name);
  if (!shortName.empty()) name = shortName;
  return FileFinished(t, name);
}

std::string MediaMode(Tovrek& t, const std::string& name) {
  const std::string shortName = ShortPath(t, name);
  if (IsCdTrack(shortName)) return CdMode(t);
  if (shortName.empty()) return "";
  return Send(t, "status " + AliasOf(t, shortName) + " mode");
}

// An element that moves up into the place of a removed one is examined at
// the next tick.
void TimerWatSpeelt(Tovrek& t) {
  auto& list = t.music.OpenMediaList;
  if (list.empty()) {
    t.os.timers.Stop(TimerId::NowPlaying);
    t.music.LastMediaFile.clear();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (!MediaFinished(t, list[i])) continue;
    CloseMedia(t, list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace tovrek
