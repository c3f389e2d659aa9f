#include "desktop/wallpaper.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/bmp_file.h"
#include "desktop/picture_files.h"

namespace tovrek {

namespace {

const char* const kWallpaperPatterns[] = {"*.bmp", "*.jpg", "*.gif"};

// One spelling for a path: the 8.3 form of an existing path, else the path.
std::string Normalised(Tovrek& t, const std::string& path) {
  if (!t.os.files.Exists(path)) return path;
  const std::string shortName = t.os.files.ShortPathName(path);
  return shortName.empty() ? path : shortName;
}

// The pictures of a folder, sorted by name as the hidden sorted list keeps
// them; folders named like pictures are no pictures.
std::vector<std::string> WallpaperPictures(Tovrek& t, const std::string& folder) {
  std::vector<std::string> names;
  for (const char* pattern : kWallpaperPatterns)
    for (const FolderEntry& e : t.os.files.List(folder, pattern))
      if (!e.isFolder) names.push_back(e.name);
  // The list file stores positions, so the order must be the same at each pick. Adding or removing
  // a picture shifts the positions after it.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  return names;
}

// The indexes marked in Rndlist.tvk ("<3><0><7>").
std::set<int> UsedMarkers(const std::string& content) {
  std::set<int> used;
  size_t at = 0;
  while ((at = content.find('<', at)) != std::string::npos) {
    const size_t end = content.find('>', at);
    // An unclosed marker ends the scan, while a closed one holding anything but digits is skipped:
    // "<3><x><7>" gives 3 and 7.
    if (end == std::string::npos) break;
    const std::string inside = content.substr(at + 1, end - at - 1);
    if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos)
      used.insert(static_cast<int>(LeadingNumber(inside)));
    at = end + 1;
  }
  return used;
}

// Writes the BMP copy of `source` to `temp`, only from a picture that
// decodes. A sound bitmap is copied byte for byte; one cut short or with a
// header that claims more than the file holds is refused, since the desktop
// would be left with no picture; a ".bmp" that holds another format (a
// renamed JPEG) is decoded and written as a bitmap like any other picture.
bool MakeBmpCopy(Tovrek& t, const std::string& source, const std::string& temp) {
  if (EndsWithNoCase(source, ".bmp")) {
    std::string bytes;
    if (!t.os.files.ReadAll(source, bytes)) return false;
    if (LooksLikeBmp(bytes))
      return IsWholeBmp(bytes) && LoadPictureFile(t, source) != nullptr && t.os.files.WriteAll(temp, bytes);
  }
  auto picture = LoadPictureFile(t, source);
  return picture && t.os.graphics.SaveAsBmp(*picture, temp);
}

}  // namespace

std::string ReadRegistryText(Tovrek& t, const std::string& key, const std::string& name) {
  // Text from the first NUL on is dropped, so comparisons with plain values such as "0" can match.
  return CutAtNul(t.os.registry.ReadText(key, name));
}

void WriteRegistryText(Tovrek& t, const std::string& key, const std::string& name, const std::string& text) {
  t.os.registry.WriteText(key, name, text);
}

bool SameFile(Tovrek& t, const std::string& a, const std::string& b) {
  // The texts are compared first, so the disk is consulted only when they differ. The second test
  // matches a long path with its 8.3 spelling.
  return EqualsNoCase(a, b) || EqualsNoCase(Normalised(t, a), Normalised(t, b));
}

std::string UserFile(const Tovrek& t, const char* name) { return JoinPath(t.paths.UserFolder, name); }

bool ConvertToBmp(Tovrek& t, const std::string& source, const std::string& target) {
  if (source.empty() || target.empty() || PathHasReservedName(source)) return false;
  if (SameFile(t, source, target)) return true;
  const std::string temp = target + ".new";
  bool made = MakeBmpCopy(t, source, temp);
  if (made) made = t.os.files.Copy(temp, target);
  t.os.files.Delete(temp);
  return made;
}

void ApplyWallpaperStyle(Tovrek& t, const std::string& style, const std::string& tile) {
  // A style of -1 shows the stored wallpaper again and leaves the layout values alone.
  if (LeadingNumber(style) == -1) {
    const std::string file = UserFile(t, kWallpaperFile);
    ConvertToBmp(t, t.options.Achtergrond, file);
    t.os.desktop.SetWallpaper(file);
    return;
  }
  WriteRegistryText(t, kDesktopKey, "WallpaperStyle", style);
  WriteRegistryText(t, kDesktopKey, "TileWallpaper", tile);
  // Sets the same picture again, after both values are written, so that the desktop takes up the
  // new layout.
  t.os.desktop.SetWallpaper(ReadRegistryText(t, kDesktopKey, "Wallpaper"));
}

void RandomWallpaperPick(Tovrek& t, bool& setNow) {
  std::string& folder = t.options.WallpaperFolder;
  if (Trim(folder).empty() || !t.os.files.IsFolder(folder)) return;  // gone, or a drive not there
  // folder refers to the option itself, so the added backslash stays there. The file names are
  // joined to it below.
  if (folder.back() != '\\') folder += "\\";
  const std::vector<std::string> pictures = WallpaperPictures(t, folder);
  const int count = static_cast<int>(pictures.size());
  if (count == 0) {
    t.options.Achtergrond.clear();
    t.os.desktop.SetWallpaper("");
    return;
  }
  const std::string listFile = UserFile(t, kRandomListFile);
  std::string markers;
  t.os.files.ReadAll(listFile, markers);
  std::set<int> used = UsedMarkers(markers);
  bool all = true;
  // Only positions below count matter; markers left from a fuller folder are ignored. With three
  // pictures, "<0><1><2>" ends the round and a new one begins.
  for (int i = 0; i < count && all; ++i) all = used.count(i) > 0;
  if (all) {
    t.os.files.Delete(listFile);
    markers.clear();
    used.clear();
  }
  t.os.random.Seed(t.os.clock.SecondsSinceMidnight());
  int index = 0;
  // Draws until an unused position comes up, which exists because a full round was cleared above.
  // With 5 pictures, 0.62 gives floor(3.1) = 3; the minimum keeps a draw of 1.0 at position 4.
  do {
    index = std::min(count - 1, static_cast<int>(std::floor(t.os.random.Next() * count)));
  } while (used.count(index));
  // Noted before the conversion, so a picture that cannot be converted counts as used and does not
  // come up again this round.
  markers += "<" + std::to_string(index) + ">";
  t.os.files.WriteAll(listFile, markers);

  // A picture that does not decode leaves the wallpaper as it was.
  const std::string picture = folder + pictures[static_cast<size_t>(index)];
  const std::string file = UserFile(t, kWallpaperFile);
  if (!ConvertToBmp(t, picture, file)) return;
  t.options.Achtergrond = picture;
  const std::string shown = ReadRegistryText(t, kDesktopKey, "Wallpaper");
  // Raises setNow when the desktop shows another file or none. It is never lowered here, so a
  // caller passing true forces the change.
  if (shown.empty() || !EqualsNoCase(shown, file)) setNow = true;
  if (setNow) t.os.desktop.SetWallpaper(file);
}

void ChangeWallpaperAtRandom(Tovrek& t) {
  // Starting from false, a converted picture is set only when the registry names a different file.
  bool setNow = false;
  RandomWallpaperPick(t, setNow);
}

}  // namespace tovrek
