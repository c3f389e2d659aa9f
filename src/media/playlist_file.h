// Reading a playlist (".qpl", ".m3u" or ".m3u8"): one entry a line, comments and
// blank lines left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrek {

class TextFiles;

// The entries of a playlist's content, in file order: every line that does
// not begin with "#" and is not blank, at most kMaxEntries of them; a line
// longer than any Windows path and a path naming a device are no entries. An
// entry that is not a full path is taken relative to `playlistFolder`, as
// playlists mean it.
std::vector<std::string> PlaylistEntries(std::string_view content, const std::string& playlistFolder);

// The entries of a playlist file; none when it cannot be read or its name
// is a device's. A ".m3u8" playlist is UTF-8; the others are read as the
// stored files are.
std::vector<std::string> ReadPlaylist(TextFiles& files, const std::string& path);

}  // namespace tovrek
