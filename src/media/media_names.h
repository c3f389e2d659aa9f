// Media names and what the player does with them: CD track names, playlist
// names, short paths, MCI aliases and the file patterns of music.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrek {

class Tovrek;

inline constexpr int kPlaylistInterval = 500;     // ms, the playlist timer
inline constexpr int kNowPlayingInterval = 1000;  // ms, the now-playing timer
inline constexpr int16_t kMediaErrorText = 156;   // "cannot be played"
// A sequence holds at most this many entries: the count is 16-bit.
inline constexpr int kMaxEntries = 32767;

inline constexpr const char* kPlaylistPattern = "*.qpl;*.m3u";
inline constexpr const char* kMediaPattern =
    "*.asf;*.mp3;*.cda;*.wav;*.wax;*.mid;*.midi;*.qt;*.snd;*.enc;*.au;*.ai?;*.wma;*.rmi";
inline constexpr const char* kMediaPatternWithoutCd =
    "*.asf;*.mp3;*.wav;*.wax;*.mid;*.midi;*.qt;*.snd;*.enc;*.au;*.ai?;*.wma;*.rmi";

// A name ending in ".cda", blind to case.
bool IsCdTrack(std::string_view name);
// A name ending in ".qpl", ".m3u" or ".m3u8", blind to case.
bool IsPlaylist(std::string_view name);
// A name matching one of the patterns of a ";" list.
bool MatchesAnyPattern(std::string_view name, std::string_view patterns);

// The drive used for audio CDs ("D:\").
const std::string& CdDrive(const Tovrek& t);
// The name that stands for the whole disc: CdDrive + "track01.cda".
std::string CdDiscName(const Tovrek& t);
// CdDrive + "track" + the number in two digits + ".cda".
std::string CdTrackName(const Tovrek& t, int track);

// The track number after "track" in a CD track name; 0 when there is none.
int16_t CdTrackNumber(std::string_view name);

// The lower-case short (8.3) path of a file, as MCI is given it; empty
// when the file does not exist or the name is a device's. A CD track name
// comes back lower-cased.
std::string ShortPath(Tovrek& t, const std::string& name);

// The MCI alias of a media name: the name itself when it holds no blank
// and no quote, else a generated one, kept with the name so that every
// later command for it names the same device.
std::string AliasOf(Tovrek& t, const std::string& name);

// Text 156 in a warning box brought to the front.
void ShowMediaError(Tovrek& t);

}  // namespace tovrek
