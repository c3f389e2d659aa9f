#include "media/playlist_file.h"

#include "core/paths.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "media/media_names.h"

namespace tovrek {

namespace {

// The longest path the ANSI calls take (MAX_PATH without its null): a
// longer line names no file MCI could open.
constexpr size_t kLongestPath = 259;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:\..." and "\\server\..." stand on their own, as do addresses.
bool IsFullPath(std::string_view entry) {
  if (entry.size() >= 2 && IsLetter(entry[0]) && entry[1] == ':') return true;
  if (entry.size() >= 2 && entry[0] == '\\' && entry[1] == '\\') return true;
  return entry.find("://") != std::string_view::npos;
}

// "\music\a.mp3" lies on the playlist's own drive, "a.mp3" in its folder.
std::string Resolve(std::string_view entry, const std::string& folder) {
  if (IsFullPath(entry) || folder.empty()) return std::string(entry);
  // With folder "D:\lists", "\music\a.mp3" becomes "D:\music\a.mp3"; reading entry[0] relies on
  // the caller having dropped empty lines.
  if (entry[0] == '\\' || entry[0] == '/') {
    const bool onDrive = folder.size() >= 2 && folder[1] == ':';
    return onDrive ? folder.substr(0, 2) + std::string(entry) : std::string(entry);
  }
  return JoinPath(folder, entry);
}

// A file path with a device name in it opens the device (a serial port can
// wait for good); an address is no file path.
bool NamesDevice(const std::string& entry) {
  return entry.find("://") == std::string::npos && PathHasReservedName(entry);
}

}  // namespace

std::vector<std::string> PlaylistEntries(std::string_view content, const std::string& playlistFolder) {
  std::vector<std::string> entries;
  size_t start = 0;
  while (start < content.size() && entries.size() < static_cast<size_t>(kMaxEntries)) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view line = content.substr(start, end - start);
    start = end + 1;
    if (end < content.size() && content[end] == '\r' && start < content.size() && content[start] == '\n') ++start;
    if (line.empty() || line[0] == '#' || Trim(line).empty() || line.size() > kLongestPath) continue;
    std::string entry = Resolve(line, playlistFolder);
    if (entry.size() <= kLongestPath && !NamesDevice(entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> ReadPlaylist(TextFiles& files, const std::string& path, PlaylistText text) {
  std::string content;
  if (path.empty() || PathHasReservedName(path)) return {};
  const bool read = text == PlaylistText::Utf8 ? files.ReadAsUtf8(path, content) : files.Read(path, content);
  if (!read) return {};
  return PlaylistEntries(content, ParentFolder(path));
}

}  // namespace tovrek
