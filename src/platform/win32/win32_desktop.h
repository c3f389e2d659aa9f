// The desktop icons window.
#pragma once

#include <windows.h>

#include "platform/desktop.h"

namespace tovrek {

class Win32Desktop : public Desktop {
 public:
  // `window` receives the screen-saver command.
  explicit Win32Desktop(HWND window) : window_(window) {}
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  bool ShowIcons(DesktopIcons state) override;
  bool SetWallpaper(const std::string& path) override;
  bool ScreenSaverActive() override;
  void StartScreenSaver() override;

 private:
  HWND window_;
};

}  // namespace tovrek
