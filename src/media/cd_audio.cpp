/*
 * Plays and controls an audio CD by sending MCI command strings to a device opened under the alias
 * "cd". CdCommand opens the alias, sets the time format and reads the track count before it acts;
 * Stop closes the alias again, so a later command has to reopen it. CdActive is the shared mark
 * that a disc is playing or paused.
 */
#include "media/cd_audio.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/media_names.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

// Only the reply text is passed on, so callers judge a command by that text alone.
std::string Send(Tovrek& t, const std::string& command) { return t.os.media.SendString(command).text; }

// The number in the first two characters of a reply ("03:01:22:10" is
// track 3, "12" twelve tracks).
int16_t FirstTwoDigits(const std::string& reply) {
  return static_cast<int16_t>(LeadingNumber(reply.substr(0, 2)));
}

void PlayFrom(Tovrek& t, int16_t track) {
  // A non-negative number is written with one leading blank.
  const std::string number = track >= 0 ? " " + std::to_string(track) : std::to_string(track);
  // No end is given, so play runs on through the following tracks. Track 3 is sent as "play cd
  // from  3", with two blanks.
  Send(t, "play cd from " + number);
  t.music.CdActive = true;
}

}  // namespace

void OpenCdAlias(Tovrek& t) { Send(t, "open " + CdDrive(t) + " Type cdaudio Alias cd wait shareable"); }

void CdCommand(Tovrek& t, CdAction action, int16_t& track) {
  OpenCdAlias(t);
  // In tmsf a position starts with the track number, which FirstTwoDigits and "play cd from" rely
  // on.
  Send(t, "set cd time format tmsf wait");
  int16_t trackCount = FirstTwoDigits(Send(t, "status cd number of tracks wait"));
  if (trackCount < 0) trackCount = 0;
  // Cleared first; playing, pausing and resuming set it again, while Stop leaves it false.
  t.music.CdActive = false;
  switch (action) {
    case CdAction::PlayFrom:
      return PlayFrom(t, track);
    case CdAction::Pause:
      Send(t, "pause cd");
      t.music.CdActive = true;
      return;
    case CdAction::Resume:
      Send(t, "play cd");
      t.music.CdActive = true;
      return;
    case CdAction::Stop:
      Send(t, "stop cd wait");
      Send(t, "Close cd");
      return;
    case CdAction::Next:
      track = static_cast<int16_t>(FirstTwoDigits(Send(t, "status cd position")) + 1);
      // On a disc of 12 tracks, position "12:..." gives 13 and wraps to 1.
      if (track > trackCount) track = 1;
      return PlayFrom(t, track);
    case CdAction::Previous:
      track = static_cast<int16_t>(FirstTwoDigits(Send(t, "status cd position")) - 1);
      // From track 1 the result is 0, which wraps to the last track.
      if (track <= 0) track = trackCount;
      return PlayFrom(t, track);
  }
}

void CdCommand(Tovrek& t, CdAction action) {
  // PlayFrom starts at track 1 here, and the track that Next or Previous finds is dropped.
  int16_t track = 1;
  CdCommand(t, action, track);
}

// No open is sent: with the alias closed both replies are empty.
std::string CdMode(Tovrek& t) {
  std::string mode = Send(t, "status cd mode");
  const std::string position = Send(t, "status cd position");
  // At the exact start of a track, as in "01:00:00:00", the mode is reported as empty, even if it
  // was "stopped".
  if (position.size() >= 3 && position.substr(3) == "00:00:00") mode.clear();
  if (mode == "stopped") mode = "paused";
  return mode;
}

bool CheckAudioCd(Tovrek& t) {
  OpenCdAlias(t);
  Send(t, "set cd time format tmsf wait");
  std::string content;
  // Windows lists the tracks of an audio CD as .cda files, so a disc without Track01.cda is not
  // taken for one.
  if (!t.os.files.ReadAll(CdDrive(t) + "Track01.cda", content)) return false;
  return Lower(Send(t, "status cd media present")) == "true";
}

void EjectCd(Tovrek& t) {
  // The playlist timer stops only when the disc itself is the current sequence.
  if (EqualsNoCase(t.music.SequenceName, CdDiscName(t))) t.os.timers.Stop(TimerId::Playlist);
  CdCommand(t, CdAction::Stop);
  // Stop has just closed the alias, and the door command needs it open. The last Stop closes it
  // again.
  OpenCdAlias(t);
  Send(t, "set cd door open");
  CdCommand(t, CdAction::Stop);
}

void CloseCdDoor(Tovrek& t) {
  OpenCdAlias(t);
  Send(t, "set cd door closed");
  CdCommand(t, CdAction::Stop);
}

void StopCdIfPlaying(Tovrek& t) {
  // CdActive is also true while paused, so a paused disc is stopped too.
  if (t.music.CdActive) CdCommand(t, CdAction::Stop);
}

std::vector<CdDriveEntry> CdDriveEntries(Tovrek& t) {
  std::vector<CdDriveEntry> entries;
  const std::string& current = CdDrive(t);
  for (const std::string& root : t.core.CdDriveList) {
    const char letter = root.empty() ? ' ' : root[0];
    // The drive letter must stay the last character of the caption, because SelectCdDrive reads it
    // from there: "&D" becomes "D:\".
    entries.push_back({t.Text(915) + " &" + std::string(1, letter), !current.empty() && current[0] == letter});
  }
  return entries;
}

void SelectCdDrive(Tovrek& t, const std::string& caption) {
  if (caption.empty()) return;
  t.options.CdDrive = std::string(1, caption.back()) + ":\\";
  SaveOptions(t);
}

}  // namespace tovrek
