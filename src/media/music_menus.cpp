#include "media/music_menus.h"

#include <initializer_list>
#include <string>

#include "core/mixer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/choose_music.h"
#include "media/media_command.h"
#include "media/media_names.h"
#include "media/media_status.h"
#include "media/sequence.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

TransportMarks AllEnabled() {
  TransportMarks marks;
  for (MenuMark& m : marks.entries) m.enabled = true;
  return marks;
}

void Disable(TransportMarks& marks, std::initializer_list<Transport> entries) {
  for (Transport e : entries) marks[e].enabled = false;
}

bool PlayingOrPaused(const std::string& mode) {
  const std::string m = Lower(mode);
  return m == "playing" || m == "paused";
}

// The marks of a mode: what plays is checked, and entries that have
// nothing to act on are disabled.
void ApplyMode(TransportMarks& marks, const std::string& mode, bool randomInForce) {
  if (!PlayingOrPaused(mode)) {
    Disable(marks, {Transport::Pause, Transport::Resume, Transport::Stop, Transport::Next, Transport::Previous});
    return;
  }
  if (randomInForce) {
    marks[Transport::RandomPlay].checked = true;
    marks[Transport::Previous].enabled = false;
  } else {
    marks[Transport::Play].checked = true;
  }
  if (Lower(mode) == "paused") marks[Transport::Pause].checked = true;
}

bool CdRandomInForce(const Tovrek& t) { return IsCdTrack(t.music.CurrentEntry) && t.music.RandomOrder; }

// The playlist's mode is the current entry's while it is the playlist that
// plays.
bool PlaylistPlays(Tovrek& t, const std::string& playlist) {
  const std::string shortName = ShortPath(t, playlist);
  return !shortName.empty() && shortName == Lower(t.music.SequenceName);
}

std::string PlaylistMode(Tovrek& t, const std::string& playlist) {
  return PlaylistPlays(t, playlist) ? MediaMode(t, t.music.CurrentEntry) : "";
}

// The disc is asked whether it still plays; one that does not is stopped.
// False when it does not play.
bool DiscStillPlays(Tovrek& t) {
  const std::string mode = t.os.media.SendString("status cd mode").text;
  if (Lower(mode.substr(0, 7)) == "playing") return true;
  CdCommand(t, CdAction::Stop);
  return false;
}

MediaCode CodeOf(Transport entry) {
  switch (entry) {
    case Transport::Play: return MediaCode::PlayInOrder;
    case Transport::RandomPlay: return MediaCode::PlayRandom;
    case Transport::Pause: return MediaCode::Pause;
    case Transport::Resume: return MediaCode::Resume;
    case Transport::Stop: return MediaCode::Stop;
    case Transport::Next: return MediaCode::Next;
    case Transport::Previous: return MediaCode::Previous;
  }
  return MediaCode::Stop;
}

bool IsPlayEntry(Transport entry) { return entry == Transport::Play || entry == Transport::RandomPlay; }

}  // namespace

TransportMarks UpdateCdMenu(Tovrek& t) {
  TransportMarks marks = AllEnabled();
  if (t.options.SkipCdCheck != 0) return marks;
  if (!CheckAudioCd(t)) {
    CdCommand(t, CdAction::Stop);
    return TransportMarks{};
  }
  if (!t.music.CdActive && DiscStillPlays(t)) t.music.CdActive = true;
  ApplyMode(marks, MediaMode(t, CdDiscName(t)), CdRandomInForce(t));
  return marks;
}

TransportMarks UpdateMusicMenu(Tovrek& t) {
  const std::string& selection = t.options.MuziekSelectie;
  if (selection.empty()) return TransportMarks{};
  TransportMarks marks = AllEnabled();
  if (IsCdTrack(selection)) {
    if (t.options.SkipCdCheck == 0) ApplyMode(marks, MediaMode(t, CdDiscName(t)), CdRandomInForce(t));
  } else if (IsPlaylist(selection)) {
    if (t.music.RandomOrder && PlaylistPlays(t, selection)) marks[Transport::Previous].enabled = false;
    ApplyMode(marks, PlaylistMode(t, selection), t.music.RandomOrder);
  } else {
    Disable(marks, {Transport::RandomPlay, Transport::Next, Transport::Previous});
    ApplyMode(marks, MediaMode(t, selection), false);
  }
  return marks;
}

// On a CD sound the entries stay enabled when the disc has stopped by
// itself while CdActive is still on: only the marks of a playing or paused
// disc are set.
TransportMarks UpdateItemMusicMenu(Tovrek& t) {
  const std::string sound = t.items[t.CurrentItem].Geluid;
  TransportMarks marks = AllEnabled();
  if (IsPlaylist(sound)) {
    ApplyMode(marks, PlaylistMode(t, sound), t.music.RandomOrder);
  } else if (IsCdTrack(sound)) {
    const std::string mode = MediaMode(t, CdDiscName(t));
    if (t.options.SkipCdCheck != 0) return marks;
    if (!CheckAudioCd(t)) {
      CdCommand(t, CdAction::Stop);
      return TransportMarks{};
    }
    if (!t.music.CdActive && !DiscStillPlays(t))
      Disable(marks, {Transport::Pause, Transport::Resume, Transport::Stop, Transport::Next, Transport::Previous});
    if (PlayingOrPaused(mode)) ApplyMode(marks, mode, t.music.RandomOrder);
  } else {
    Disable(marks, {Transport::RandomPlay, Transport::Next, Transport::Previous});
    ApplyMode(marks, MediaMode(t, sound), false);
  }
  return marks;
}

bool ItemMusicMenuEnabled(Tovrek& t) { return !t.items[t.CurrentItem].Geluid.empty() && HasMixer(t); }

// A playlist or a CD track chosen is played as a sequence, which Play and
// Random play start; a single file plays once.
void MusicMenuAction(Tovrek& t, Transport entry) {
  const std::string selection = t.options.MuziekSelectie;
  t.music.PlayAsSequence = IsPlaylist(selection) || IsCdTrack(selection);
  if (t.music.PlayAsSequence && IsPlayEntry(entry)) {
    PrepareSequence(t, selection, CodeOf(entry));
    if (IsCdTrack(selection)) t.music.SequenceName = ShortPath(t, selection);
  }
  MediaCommand(t, CodeOf(entry), MediaSource::CommandMenu);
}

// Play is the whole disc from track 1; only Random play is a sequence.
void CdMenuAction(Tovrek& t, Transport entry) {
  t.music.PlayAsSequence = entry == Transport::RandomPlay;
  if (t.music.PlayAsSequence) {
    PrepareSequence(t, CdDiscName(t), MediaCode::PlayRandom);
    t.music.SequenceName = CdDiscName(t);
  }
  MediaCommand(t, CodeOf(entry), MediaSource::CdMenu);
}

// The item's sound: a playlist or a CD track is a sequence, except Play on
// a CD track, which plays the disc from that track.
void ItemMusicMenuAction(Tovrek& t, Transport entry) {
  const std::string sound = t.items[t.CurrentItem].Geluid;
  const bool cd = IsCdTrack(sound);
  t.music.PlayAsSequence = IsPlaylist(sound) || (cd && entry != Transport::Play);
  if (t.music.PlayAsSequence && IsPlayEntry(entry)) {
    PrepareSequence(t, sound, CodeOf(entry));
    if (cd) t.music.SequenceName = ShortPath(t, sound);
  }
  MediaCommand(t, CodeOf(entry), MediaSource::ItemMenu);
}

// The browser leaves the old choice when it is cancelled; a choice made
// is kept in the options.
void ChooseMusicEntry(Tovrek& t) {
  ChooseMusic(t, true);
  if (!t.options.MuziekSelectie.empty()) SaveOptions(t);
}

void StopAllEntry(Tovrek& t) {
  CdCommand(t, CdAction::Stop);
  t.os.media.SendString("close all");
  t.os.timers.Stop(TimerId::Playlist);
}

void ToggleSkipCdCheck(Tovrek& t) {
  t.options.SkipCdCheck = t.options.SkipCdCheck != 0 ? 0 : 1;
  SaveOptions(t);
}

}  // namespace tovrek
