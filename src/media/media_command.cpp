/*
 * Turns a media command into MCI strings, CD commands or changes to the music sequence. The source
 * of the command first settles a target name, and a target ending in ".cda" sends the transport
 * commands to the disc instead of a file. In a sequence the commands act on CurrentEntry, and much
 * of the work is left to the playlist timer: playing starts it, and Next and Previous close the
 * current entry so that it moves on. PlayAsSequence must therefore be set before the command is
 * given.
 */
#include "media/media_command.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/media_names.h"
#include "media/play_media.h"

namespace tovrek {

namespace {

constexpr int16_t kMenuVolumeStep = 10;  // percent

std::string TargetOf(Tovrek& t, MediaCode code, MediaSource source) {
  switch (source) {
    case MediaSource::HotKey:
      // The disc comes first while it is active, and also stands in when no file has been played,
      // so a hot key has a target either way.
      if (t.music.CdActive || t.music.LastMediaFile.empty()) return CdDiscName(t);
      return t.music.LastMediaFile;
    case MediaSource::CommandMenu:
      if (code == MediaCode::Eject || code == MediaCode::CloseDoor) return CdDiscName(t);
      return ShortPath(t, t.options.MuziekSelectie);
    case MediaSource::CdMenu:
      return CdDiscName(t);
    case MediaSource::ItemMenu:
      return ShortPath(t, t.items[t.CurrentItem].Geluid);
  }
  return "";
}

// A random CD sequence gives way to what the disc is told next.
void EndCdSequence(Tovrek& t) {
  if (IsCdTrack(t.music.CurrentEntry) && t.music.SequenceActive) t.os.timers.Stop(TimerId::Playlist);
}

// The file the pause, resume and stop act on.
const std::string& FileOf(Tovrek& t, const std::string& target) {
  // In a sequence the target is the playlist itself, while the open device belongs to the entry
  // that plays.
  return t.music.PlayAsSequence ? t.music.CurrentEntry : target;
}

// Music asked for that does not exist plays nothing and says so.
void Play(Tovrek& t, const std::string& target, bool isCd) {
  if (isCd) {
    // The timer is stopped before the disc, so that no tick takes the stopped track for a finished
    // one and starts another.
    EndCdSequence(t);
    CdCommand(t, CdAction::Stop);
  } else {
    // ShortPath gives an empty name for a file that does not exist, so a missing selection ends
    // here too.
    if (target.empty() || !t.os.files.Exists(target)) return ShowMediaError(t);
    CloseMedia(t, target);
  }
  if (t.music.PlayAsSequence) {
    // Nothing is played here in a sequence; the timer takes over after its first interval.
    t.music.CurrentEntry = target;
    t.os.timers.Start(TimerId::Playlist, kPlaylistInterval);
  } else {
    PlayMedia(t, target, MissingFile::Warn);
  }
}

void Stop(Tovrek& t, const std::string& target, bool isCd) {
  if (isCd) {
    EndCdSequence(t);
    return CdCommand(t, CdAction::Stop);
  }
  // A closed entry counts as finished, so a timer left running would go on to the next one.
  if (t.music.PlayAsSequence) t.os.timers.Stop(TimerId::Playlist);
  CloseMedia(t, FileOf(t, target));
}

// The playlist timer's next step of one lands on the entry before.
void Previous(Tovrek& t) {
  CloseMedia(t, t.music.CurrentEntry);
  t.music.EntryIndex = static_cast<int16_t>(t.music.EntryIndex - 2);
  // With 10 entries, index 5 becomes 3 and the timer's step makes it 4. Index 1 becomes -1, is set
  // to 9 here and steps to 10, the last entry.
  if (t.music.EntryIndex < 0) t.music.EntryIndex = static_cast<int16_t>(t.music.EntryCount - 1);
}

void SendToFile(Tovrek& t, const std::string& verb, const std::string& name) {
  if (!name.empty()) t.os.media.SendString(verb + " " + AliasOf(t, name));
}

}  // namespace

void MediaCommand(Tovrek& t, MediaCode code, MediaSource source) {
  const std::string target = TargetOf(t, code, source);
  const bool isCd = IsCdTrack(target);
  switch (code) {
    case MediaCode::PlayInOrder:
    case MediaCode::PlayRandom:
      return Play(t, target, isCd);
    case MediaCode::Pause:
      if (isCd) return CdCommand(t, CdAction::Pause);
      return SendToFile(t, "Pause", FileOf(t, target));
    case MediaCode::Resume:
      if (isCd) return CdCommand(t, CdAction::Resume);
      return SendToFile(t, "Resume", FileOf(t, target));
    case MediaCode::Stop:
      return Stop(t, target, isCd);
    case MediaCode::Next:
      if (isCd) return CdCommand(t, CdAction::Next);
      return CloseMedia(t, t.music.CurrentEntry);
    case MediaCode::Previous:
      if (isCd) return CdCommand(t, CdAction::Previous);
      return Previous(t);
    case MediaCode::VolumeUp:
      return ChangeVolume(t, kMenuVolumeStep);
    case MediaCode::VolumeDown:
      return ChangeVolume(t, -kMenuVolumeStep);
    case MediaCode::Mute:
      return ChangeVolume(t, 0);
    case MediaCode::Eject:
      return EjectCd(t);
    case MediaCode::CloseDoor:
      return CloseCdDoor(t);
  }
}

}  // namespace tovrek
