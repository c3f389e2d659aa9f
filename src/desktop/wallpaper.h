// The desktop wallpaper: the chosen picture handed to the desktop as a BMP
// copy in the user's folder, its layout in the registry, and a new picture
// from a folder at each start.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";
inline constexpr const char* kWallpaperFile = "Tvk-Wallpaper.bmp";
inline constexpr const char* kPreviewWallpaperFile = "_Tvk-Wallpaper.tmp";
inline constexpr const char* kRandomListFile = "Rndlist.tvk";

// REG_SZ values of a key under the current user; a value that cannot be
// read is the empty text.
std::string ReadRegistryText(Tovrek& t, const std::string& key, const std::string& name);
void WriteRegistryText(Tovrek& t, const std::string& key, const std::string& name, const std::string& text);

// The same path, ignoring case and 8.3 against long spellings.
bool SameFile(Tovrek& t, const std::string& a, const std::string& b);

// UserFolder + "\" + a wallpaper file name.
std::string UserFile(const Tovrek& t, const char* name);

// Makes `target` a BMP copy of the picture `source`: a whole bitmap that
// decodes is copied, any other picture is decoded and written as a bitmap,
// and a damaged bitmap (empty, cut short, a header larger than the file) is
// refused. The copy is made beside
// the target and replaces it only once it is whole, so a picture that does
// not decode leaves the target as it was. The same file under two
// spellings (8.3 and long, or another case) is left alone. False when the
// target was not (re)made.
bool ConvertToBmp(Tovrek& t, const std::string& source, const std::string& target);

// Writes the layout pair and sets the current wallpaper again so that it
// takes effect; the style "-1" instead re-applies the chosen fixed
// wallpaper (Achtergrond) through Tvk-Wallpaper.bmp.
void ApplyWallpaperStyle(Tovrek& t, const std::string& style, const std::string& tile);

// Picks a picture of WallpaperFolder not used in this pass (Rndlist.tvk),
// makes it Tvk-Wallpaper.bmp and, with setNow (or when the registry names
// another wallpaper), sets it on the desktop. A folder that cannot be read
// changes nothing; a readable folder without pictures removes the
// wallpaper and clears Achtergrond.
void RandomWallpaperPick(Tovrek& t, bool& setNow);

// The start-up pick: the file on disk is renewed; the desktop is told only
// when it does not show Tvk-Wallpaper.bmp already.
void ChangeWallpaperAtRandom(Tovrek& t);

}  // namespace tovrek
