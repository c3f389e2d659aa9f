// What the music player keeps between calls: the media files it opened, the
// audio CD's flag and the state of the music sequence.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tovrek {

struct MediaState {
  // Media files (short paths) opened and not yet closed by the now-playing
  // timer.
  std::vector<std::string> OpenMediaList;
  std::string LastMediaFile;  // the file most recently played; "" none
  bool CdActive = false;      // the disc plays or stands paused
  // MCI aliases of names that hold a blank or a quote, by name; other
  // names are their own alias.
  std::map<std::string, std::string> Aliases;

  // The music sequence.
  bool PlayAsSequence = false;
  bool SequenceActive = false;
  uint8_t IsPlaylist = 0;
  // Known from the long name: the short one the playlist is then read by
  // ("JAPAN~1.M3U") has lost the ending that says so.
  bool PlaylistIsUtf8 = false;
  bool PlaylistLoaded = false;
  std::vector<std::string> Entries;  // Entries[0] is entry 1
  int16_t EntryCount = 0;
  std::vector<int16_t> Played;       // Played[0] is entry 1; 1 played in this pass
  bool PlayedReady = false;
  int16_t EntryIndex = 0;
  bool InOrder = false;
  bool RandomOrder = false;
  std::string CurrentEntry;
  std::string SequenceName;

  // The browser's file list for the random folder play: the folder and its
  // files, sorted blind to case.
  std::string MusicFolder;
  std::vector<std::string> MusicFiles;

  bool PlaylistTickRunning = false;  // the playlist timer's tick is under way
};

}  // namespace tovrek
