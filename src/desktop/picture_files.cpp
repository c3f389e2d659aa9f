#include "desktop/picture_files.h"

#include "core/paths.h"
#include "core/tovrek.h"
#include "desktop/animated_cursor.h"

namespace tovrek {

std::unique_ptr<Picture> LoadPictureFile(Tovrek& t, const std::string& path) {
  if (path.empty() || PathHasReservedName(path)) return nullptr;
  return t.os.graphics.LoadPicture(path);
}

// The loader tells an animated cursor by its content, not by its name. A
// file that cannot be read here is left to the loader, which fails on it
// as it does on a missing one.
CursorRef LoadCursorChecked(Tovrek& t, const std::string& path) {
  if (path.empty() || PathHasReservedName(path)) return 0;
  std::string content;
  if (t.os.files.ReadAll(path, content) && IsRiffFile(content) && !AnimatedCursorIsWhole(content)) return 0;
  return t.os.windows.LoadCursorFile(path);
}

}  // namespace tovrek
