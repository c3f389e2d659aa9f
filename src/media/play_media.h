// Playing media files without a window of their own, and closing them.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// What PlayMedia does about a file that does not exist: an item's sound
// and a playlist's entry stay silent; music asked for directly says so.
enum class MissingFile { Silent, Warn };

// Plays a media file, or a CD track by its name, once. A playlist only
// becomes the last media file: sequences play playlists.
void PlayMedia(Tovrek& t, const std::string& name, MissingFile missing = MissingFile::Silent);

// Opens a file (a short path) on the MPEGVideo device, under the bar
// window, and plays it from 0 to its length. A file that cannot be opened
// shows text 156, and ends the sequence when it is the current entry.
void OpenAndPlayFile(Tovrek& t, const std::string& name);

// Sends "Close" for a media name's device; nothing for an empty name.
void CloseMedia(Tovrek& t, const std::string& name);

// "close all", then the CD stopped when it plays.
void StopAllMedia(Tovrek& t);

}  // namespace tovrek
