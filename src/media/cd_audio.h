// The audio CD, driven through MCI command strings on the alias "cd".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

enum class CdAction : uint8_t { PlayFrom = 1, Pause = 2, Resume = 3, Stop = 4, Next = 5, Previous = 6 };

// Sends the opening command of the alias "cd" on CdDrive; a refusal
// because it is open already is ignored.
void OpenCdAlias(Tovrek& t);

// The one entry for playing. For PlayFrom `track` is the track to start
// at; Next and Previous return in it the track they started.
void CdCommand(Tovrek& t, CdAction action, int16_t& track);
// The same with track 1, as Pause, Resume and Stop are called.
void CdCommand(Tovrek& t, CdAction action);

// "playing", "paused" or another MCI mode word; empty when the disc stands
// at the start of a track or the device does not answer.
std::string CdMode(Tovrek& t);
// True when an audio CD can be played from CdDrive.
bool CheckAudioCd(Tovrek& t);
void EjectCd(Tovrek& t);
void CloseCdDoor(Tovrek& t);

// Stops the audio CD when the program has it playing or paused.
void StopCdIfPlaying(Tovrek& t);

// The drive submenu: one entry per CD-ROM drive, the one in use checked.
struct CdDriveEntry {
  std::string caption;  // text 915 + " &" + the letter
  bool checked = false;
};
std::vector<CdDriveEntry> CdDriveEntries(Tovrek& t);
// Takes the drive of a chosen entry's caption (its last character) and
// saves the options.
void SelectCdDrive(Tovrek& t, const std::string& caption);

}  // namespace tovrek
