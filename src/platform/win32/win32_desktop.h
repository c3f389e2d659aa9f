// The desktop icons window and the wallpaper.
#pragma once

#include <windows.h>

#include "platform/desktop.h"

namespace tovrek {

class Win32Desktop : public Desktop {
 public:
  Win32Desktop() = default;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  bool ShowIcons(DesktopIcons state) override;
  bool SetWallpaper(const std::string& path) override;
};

}  // namespace tovrek
