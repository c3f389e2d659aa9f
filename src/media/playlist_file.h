// Reading a playlist (".qpl" or ".m3u"): one entry a line, comments and
// blank lines left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrek {

class Files;

// The entries of a playlist's content, in file order: every line that does
// not begin with "#" and is not blank, at most kMaxEntries of them; a line
// longer than any Windows path and a path naming a device are no entries. An
// entry that is not a full path is taken relative to `playlistFolder`, as
// playlists mean it.
std::vector<std::string> PlaylistEntries(std::string_view content, const std::string& playlistFolder);

// The entries of a playlist file, read without an editor's byte-order
// mark; none when it cannot be read or its name is a device's.
std::vector<std::string> ReadPlaylist(Files& files, const std::string& path);

}  // namespace tovrek
