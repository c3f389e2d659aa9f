// The command menu's Music cascade: where each of its entries stands,
// counted from the cascade's own entry, its marks, and what a choice does.
// The command menu builds the entries and asks here.
#pragma once

#include <array>
#include <string>

#include "media/music_menus.h"

namespace tovrek {

class Tovrek;

// Offsets from the Music entry (text 906).
namespace music_offset {
inline constexpr int MusicFiles = 1;  // cascade, text 909
inline constexpr int ChooseMusic = 2;
inline constexpr int Cd = 12;  // cascade, text 908
inline constexpr int VolumeUp = 22;
inline constexpr int VolumeDown = 23;
inline constexpr int Mute = 24;
inline constexpr int StopAll = 26;
inline constexpr int Eject = 28;
inline constexpr int CloseDoor = 29;
inline constexpr int SkipCdCheck = 31;
inline constexpr int CdDrives = 32;  // cascade, text 913; one entry per drive after it
}  // namespace music_offset

// The transport entries of the two submenus, in the order of Transport.
inline constexpr std::array<int, kTransportCount> kMusicFilesTransport = {4, 5, 6, 7, 8, 10, 11};
inline constexpr std::array<int, kTransportCount> kCdTransport = {13, 14, 15, 16, 17, 19, 20};

// Carries out the entry at `offset`; `caption` is its caption (the drive
// entries are read from it). False when the offset is no entry of the
// cascade.
bool MusicCascadeChoice(Tovrek& t, int offset, const std::string& caption);

}  // namespace tovrek
