// What the picture chooser keeps while it runs, and the marks it leaves.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window_ref.h"

namespace tovrek {

struct PictureState {
  // The browser's picture mode: 1 bar picture, 2 highlight-box picture, -1
  // popup background, 3 spacer icon, 4 mouse cursor, 5 wallpaper; 0 none.
  int16_t PictureKind = 0;
  // The layout pair and the wallpaper the desktop showed when the wallpaper
  // chooser opened.
  std::string SavedStyle, SavedTile, SavedWallpaper;
  bool SpacerForItem = false;     // the spacer icon is for a new spacer item
  bool PictureCancelled = false;  // that choice was cancelled
  // The cursor file clicked last, on the screen while the chooser is open;
  // 0 for none. Destroyed when the next one replaces it and at the close.
  CursorRef PreviewCursor = 0;
};

}  // namespace tovrek
