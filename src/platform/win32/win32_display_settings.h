// Display modes through EnumDisplaySettingsA and ChangeDisplaySettingsA,
// and the screen saver.
#pragma once

#include <windows.h>

#include "platform/display_settings.h"

namespace tovrek {

class Win32DisplaySettings : public DisplaySettings {
 public:
  // The screen saver is started through `window`'s system command.
  explicit Win32DisplaySettings(HWND window) : window_(window) {}
  Win32DisplaySettings(const Win32DisplaySettings&) = delete;
  Win32DisplaySettings& operator=(const Win32DisplaySettings&) = delete;

  bool Mode(int n, DisplayMode& mode) override;
  int Change(const DisplayMode& mode) override;
  bool Current(DisplayMode& mode) override;
  bool ScreenSaverActive() override;
  void StartScreenSaver() override;

 private:
  HWND window_;
};

}  // namespace tovrek
