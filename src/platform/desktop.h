// The desktop itself: the window that shows the desktop icons.
#pragma once

#include <string>

namespace tovrek {

enum class DesktopIcons { Hidden, Shown };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Shows or hides the desktop icons window (class "Progman"). False when
  // there is no such window.
  virtual bool ShowIcons(DesktopIcons state) = 0;
  // SystemParametersInfoA(SPI_SETDESKWALLPAPER, 1, path, SPIF_SENDCHANGE |
  // SPIF_UPDATEINIFILE): the desktop shows the picture file; an empty path
  // removes the wallpaper. False when the system refused.
  virtual bool SetWallpaper(const std::string& path) = 0;
};

}  // namespace tovrek
