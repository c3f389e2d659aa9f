/*
 * Small rules for the file browser that work on plain values and keep no state: joining paths,
 * splitting patterns, converting settings and choosing a help topic.
 */
#include "dialogs/browser_rules.h"

#include <cstdlib>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "media/media_names.h"

namespace tovrek {

std::string JoinSelection(const std::string& folder, const std::string& file) {
  if (!folder.empty() && folder.back() == '\\') return folder + file;
  return folder + "\\" + file;
}

std::string FolderForResult(const std::string& folder) {
  // The length test keeps the backslash of a root: "C:\" stays whole, while "C:\Pics\" becomes
  // "C:\Pics".
  if (folder.size() > 3 && folder.back() == '\\') return folder.substr(0, folder.size() - 1);
  return folder;
}

std::string SelectionForResult(const std::string& folder, const std::string& file) {
  std::string s = JoinSelection(folder, file);
  // An empty file name leaves the joined path ending in a backslash, which is cut off here except
  // at a drive root.
  if (s.size() > 3 && s.back() == '\\') s.pop_back();
  return s;
}

std::string DriveRootOf(const std::string& path) {
  // A path without a drive letter, such as a network path, gives the empty text; "d:\x" gives
  // "D:\".
  if (path.size() < 2 || path[1] != ':') return {};
  return std::string(1, static_cast<char>(::toupper(static_cast<unsigned char>(path[0])))) + ":\\";
}

std::vector<std::string> SplitPatterns(const std::string& patterns) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= patterns.size()) {
    const size_t end = patterns.find(';', start);
    const std::string part = Trim(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // Empty parts are dropped, so "*.cur; *.ico;" gives two patterns.
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// Positions 0 to 8 give 0, 1, 2, 4, 5, 6, 8, 9 and 10; the values 3 and 7 are skipped.
int FrameValueOfPosition(int position) {
  if (position <= 2) return position < 0 ? 0 : position;
  if (position <= 5) return position + 1;
  return position + 2;
}

int PositionOfFrameValue(int value) {
  // Searching the forward mapping keeps the two functions in step when one changes.
  for (int p = 0; p <= 8; ++p)
    if (FrameValueOfPosition(p) == value) return p;
  return 0;
}

int TransparencyFromText(const std::string& text) {
  int64_t v = LeadingNumber(text);
  // The sign is dropped before the cap: "-40" gives 40 and "250" gives 100.
  if (v < 0) v = -v;
  return v > 100 ? 100 : static_cast<int>(v);
}

std::string NewPlaylistFileName(const std::string& typed) {
  const std::string name = Trim(typed);
  // An empty result means that the typed name was refused; "mix" would become "mix.qpl" unless it
  // already counts as a playlist.
  if (name.empty() || name[0] == '.' || !IsUsableName(name)) return {};
  if (IsPlaylist(name)) return name;
  return name + ".qpl";
}

HelpTopic BrowserHelp(const std::string& mode, int pictureKind) {
  using namespace help_topic;
  if (mode == "-1") return BrowseShutDownProgram;
  if (mode == "1") {
    // The picture kind matters only in mode "1"; the other modes ignore it.
    if (pictureKind == 1 || pictureKind == 2 || pictureKind == -1) return BrowseBarPicture;
    if (pictureKind == 4) return BrowsePointer;
    return BrowseProgram;
  }
  if (mode == "2") return BrowseIcon;
  if (mode == "3") return BrowseFolder;
  if (mode == "4") return BrowseSpacerIcon;
  if (mode == "5" || mode == "6") return BrowseSound;
  if (mode == "10") return BrowseLanguage;
  return None;
}

bool HasIconsToPick(const std::string& file) {
  for (const char* ext : {".exe", ".ocx", ".ico", ".dll", ".bmp", ".cpl", ".icl"})
    if (EndsWithNoCase(file, ext)) return true;
  return false;
}

}  // namespace tovrek
