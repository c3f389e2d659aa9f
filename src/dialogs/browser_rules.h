// The file browser's rules that need no form: joining folder and file,
// the frame-style positions, the transparency box, the names of new
// playlists and the help page of each mode.
#pragma once

#include <string>
#include <vector>

#include "actions/help_topics.h"
#include "media/media_names.h"

namespace tovrek {

// The browser's modes, the tags its OK button carries.
namespace browse_mode {
inline constexpr const char* Program = "1";  // also the picture modes, with the dialog's tag "1"
inline constexpr const char* Icon = "2";
inline constexpr const char* Folder = "3";
inline constexpr const char* SpacerIcon = "4";
inline constexpr const char* Sound = "5";
inline constexpr const char* Music = "6";
inline constexpr const char* Wallpaper = "7";
inline constexpr const char* Language = "10";
inline constexpr const char* ShutDownProgram = "-1";
}  // namespace browse_mode

inline constexpr const char* kProgramPattern = "*.exe;*.bat;*.com;*.pif;*.lnk;*.scr";
inline constexpr const char* kAllFilesPattern = "*.*";
inline constexpr const char* kIconFilePattern = "*.exe;*.ocx;*.ico;*.dll;*.bmp;*.cpl;*.icl";

// Folder + "\" + file, without a second "\" when the folder ends in one.
std::string JoinSelection(const std::string& folder, const std::string& file);
// A folder as OK hands it on: without a trailing "\" unless it is a drive
// root ("C:\").
std::string FolderForResult(const std::string& folder);
// The selection as OK hands it on: folder + "\" + file, a trailing "\"
// dropped when the text is longer than 3 characters.
std::string SelectionForResult(const std::string& folder, const std::string& file);
// "C:\a\b" -> "C:\"; "" when the path names no drive.
std::string DriveRootOf(const std::string& path);

// The parts of a ";"-separated pattern list.
std::vector<std::string> SplitPatterns(const std::string& patterns);

// The frame-style combos: nine positions for the edge values 0, 1, 2, 4,
// 5, 6, 8, 9 and 10.
int FrameValueOfPosition(int position);
// The position of a stored value; a value no position gives maps to 0.
int PositionOfFrameValue(int value);

// The transparency box: the absolute value of the number it starts with,
// at most 100.
int TransparencyFromText(const std::string& text);

// The file name of a new playlist as typed: ".qpl" appended unless it
// ends in ".qpl" or ".m3u". Empty when the name is refused: empty, starting
// with ".", or holding a character no file name may hold.
std::string NewPlaylistFileName(const std::string& typed);

// The help page and anchor of a mode (pictureKind as ChoosePicture sets
// it); an empty page for a mode without help.
HelpTopic BrowserHelp(const std::string& mode, int pictureKind);

// Whether a file is one whose icons the icon picker shows.
bool HasIconsToPick(const std::string& file);

}  // namespace tovrek
