/*
 * Carries out a choice from the command menu's Music cascade, given as an offset from the
 * cascade's own entry. The offset is tried against the music-files transport table, then the CD
 * one, then the single entries, and last the drives, whose number varies. Offsets of separators
 * and submenu headings fall through all of these and give false.
 */
#include "media/music_cascade.h"

#include "core/tovrek.h"
#include "media/cd_audio.h"
#include "media/media_command.h"

namespace tovrek {

namespace {

// The transport entry at an offset of a submenu; false when none.
bool TransportAt(const std::array<int, kTransportCount>& offsets, int offset, Transport& entry) {
  // The index in the table is the Transport value, so both tables must keep that order: offset 10
  // among the music files and 19 in the CD submenu both stand at index 5, which is Next. `entry`
  // is left alone when nothing matches.
  for (int i = 0; i < kTransportCount; ++i) {
    if (offsets[static_cast<size_t>(i)] != offset) continue;
    entry = static_cast<Transport>(i);
    return true;
  }
  return false;
}

}  // namespace

bool MusicCascadeChoice(Tovrek& t, int offset, const std::string& caption) {
  Transport entry = Transport::Play;
  if (TransportAt(kMusicFilesTransport, offset, entry)) {
    MusicMenuAction(t, entry);
    return true;
  }
  if (TransportAt(kCdTransport, offset, entry)) {
    CdMenuAction(t, entry);
    return true;
  }
  switch (offset) {
    case music_offset::ChooseMusic: ChooseMusicEntry(t); return true;
    case music_offset::VolumeUp: MediaCommand(t, MediaCode::VolumeUp, MediaSource::CommandMenu); return true;
    case music_offset::VolumeDown: MediaCommand(t, MediaCode::VolumeDown, MediaSource::CommandMenu); return true;
    case music_offset::Mute: MediaCommand(t, MediaCode::Mute, MediaSource::CommandMenu); return true;
    case music_offset::StopAll: StopAllEntry(t); return true;
    case music_offset::Eject: MediaCommand(t, MediaCode::Eject, MediaSource::CommandMenu); return true;
    case music_offset::CloseDoor: MediaCommand(t, MediaCode::CloseDoor, MediaSource::CommandMenu); return true;
    case music_offset::SkipCdCheck: ToggleSkipCdCheck(t); return true;
    default: break;
  }
  const int drive = offset - music_offset::CdDrives;
  // The heading itself gives 0 and is refused. With three drives, offsets 33 to 35 give 1 to 3 and
  // are accepted.
  if (drive < 1 || drive > static_cast<int>(t.core.CdDriveList.size())) return false;
  SelectCdDrive(t, caption);
  return true;
}

}  // namespace tovrek
