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

// How a playlist's text is read: by its name (a ".m3u8" is UTF-8, the
// others are read as the stored files are), or as UTF-8 whatever the name
// (a ".m3u8" opened by its short name).
enum class PlaylistText { ByName, Utf8 };

// The entries of a playlist file; none when it cannot be read or its name
// is a device's.
std::vector<std::string> ReadPlaylist(TextFiles& files, const std::string& path,
                                      PlaylistText text = PlaylistText::ByName);

}  // namespace tovrek
