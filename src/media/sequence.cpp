#include "media/sequence.h"

#include <algorithm>
#include <cmath>

#include "core/paths.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tick_guard.h"
#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/choose_music.h"
#include "media/media_names.h"
#include "media/media_status.h"
#include "media/play_media.h"
#include "media/playlist_file.h"

namespace tovrek {

namespace {

void TimerOn(Tovrek& t) { t.os.timers.Start(TimerId::Playlist, kPlaylistInterval); }
void TimerOff(Tovrek& t) { t.os.timers.Stop(TimerId::Playlist); }

bool RandomInForce(const MediaState& m) { return m.RandomOrder && !m.InOrder; }

// A draw from 0 to count - 1, each equally likely, from a generator
// reseeded from the time of day.
int Draw(Tovrek& t, int count) {
  t.os.random.Seed(t.os.clock.SecondsSinceMidnight());
  const int k = static_cast<int>(std::floor(t.os.random.Next() * count));
  return std::clamp(k, 0, count - 1);
}

void LoadPlaylist(Tovrek& t) {
  MediaState& m = t.music;
  TimerOff(t);
  m.CurrentEntry = ShortPath(t, m.CurrentEntry);
  m.Entries = ReadPlaylist(t.text, m.CurrentEntry, m.PlaylistIsUtf8 ? PlaylistText::Utf8 : PlaylistText::ByName);
  m.Played.assign(m.Entries.size(), 0);
  m.SequenceName = m.CurrentEntry;
  m.EntryCount = static_cast<int16_t>(m.Entries.size());
  m.PlaylistLoaded = true;
}

// A playlist without entries plays nothing and goes on ticking.
void PlaylistTick(Tovrek& t) {
  MediaState& m = t.music;
  if (!m.PlaylistLoaded) LoadPlaylist(t);
  if (!MediaFinished(t, m.CurrentEntry)) return;
  TimerOff(t);
  int chosen = 0;
  if (RandomInForce(m)) {
    chosen = RandomPick(t);
  } else if (m.EntryCount > 0) {
    m.EntryIndex = static_cast<int16_t>(m.EntryIndex + 1);
    if (m.EntryIndex > m.EntryCount || m.EntryIndex < 1) m.EntryIndex = 1;
    chosen = m.EntryIndex;
  }
  TimerOn(t);
  if (chosen < 1 || chosen > static_cast<int>(m.Entries.size())) return;
  m.CurrentEntry = ShortPath(t, m.Entries[static_cast<size_t>(chosen - 1)]);
  PlayMedia(t, m.CurrentEntry);
}

// A disc of fewer than two tracks, or no disc, gives no random play.
void RandomCdTick(Tovrek& t) {
  MediaState& m = t.music;
  OpenCdAlias(t);
  const int64_t tracks = LeadingNumber(t.os.media.SendString("status cd number of tracks wait").text);
  if (tracks < 2) return CdCommand(t, CdAction::Stop);
  m.EntryCount = static_cast<int16_t>(std::min<int64_t>(tracks, kMaxEntries));
  if (!m.PlayedReady) m.Played.assign(static_cast<size_t>(m.EntryCount), 0);
  m.PlayedReady = true;
  const int16_t track = RandomPick(t);
  m.CurrentEntry = CdTrackName(t, track);
  m.EntryIndex = track;
  TimerOn(t);
  PlayMedia(t, m.CurrentEntry);
}

// One file drawn from the music selection's folder; the timer stays off.
void RandomFolderTick(Tovrek& t) {
  MediaState& m = t.music;
  ChooseMusic(t, false);
  if (m.EntryCount < 0 || m.MusicFiles.empty()) return;
  const int count = std::min<int>(m.EntryCount + 1, static_cast<int>(m.MusicFiles.size()));
  const std::string& file = m.MusicFiles[static_cast<size_t>(Draw(t, count))];
  m.CurrentEntry = ShortPath(t, JoinPath(m.MusicFolder, file));
  PlayMedia(t, m.CurrentEntry);
}

// A single file or a CD track: played once, or the random play of a disc
// or of a folder.
void SingleTick(Tovrek& t) {
  MediaState& m = t.music;
  if (!MediaFinished(t, m.CurrentEntry)) return;
  TimerOff(t);
  if (!RandomInForce(m)) return PlayMedia(t, m.CurrentEntry);
  if (IsCdTrack(m.CurrentEntry)) return RandomCdTick(t);
  RandomFolderTick(t);
}

}  // namespace

void PrepareSequence(Tovrek& t, const std::string& name, std::optional<MediaCode> code) {
  MediaState& m = t.music;
  if (m.SequenceActive && m.PlayAsSequence) {
    TimerOff(t);
    if (IsCdTrack(m.CurrentEntry))
      CdCommand(t, CdAction::Stop);
    else
      CloseMedia(t, m.CurrentEntry);
    m.PlayedReady = false;
    m.SequenceActive = false;
    m.EntryIndex = 0;
    m.PlaylistLoaded = false;
    m.SequenceName.clear();
    m.CurrentEntry.clear();
  }
  if (!m.PlayAsSequence) return;
  m.IsPlaylist = IsPlaylist(name) ? 1 : 0;
  m.PlaylistIsUtf8 = IsUtf8ByName(name);
  if (code == MediaCode::PlayInOrder) {
    m.InOrder = true;
    m.RandomOrder = false;
  } else if (code == MediaCode::PlayRandom) {
    m.RandomOrder = true;
    m.InOrder = false;
  }
}

// The tick pauses inside PlayMedia with its own timer on, and the box of
// text 156 dispatches timers too: a tick that is under way is not entered
// again, so that one tick never starts two entries.
void TimerSpeelLijst(Tovrek& t) {
  if (t.music.PlaylistTickRunning || t.core.Ending) return;
  TickGuard guard(t.music.PlaylistTickRunning);
  t.music.SequenceActive = true;
  if (t.music.IsPlaylist == 1)
    PlaylistTick(t);
  else
    SingleTick(t);
}

int16_t RandomPick(Tovrek& t) {
  MediaState& m = t.music;
  if (m.EntryCount <= 0) return 0;
  const size_t count = static_cast<size_t>(m.EntryCount);
  if (m.Played.size() < count) m.Played.resize(count, 0);
  size_t taken = static_cast<size_t>(Draw(t, m.EntryCount));
  if (m.Played[taken] != 0) {
    const auto open = std::find(m.Played.begin(), m.Played.begin() + static_cast<std::ptrdiff_t>(count), 0);
    if (open == m.Played.begin() + static_cast<std::ptrdiff_t>(count))
      std::fill(m.Played.begin(), m.Played.end(), 0);
    else
      taken = static_cast<size_t>(open - m.Played.begin());
  }
  m.Played[taken] = 1;
  return static_cast<int16_t>(taken + 1);
}

}  // namespace tovrek
