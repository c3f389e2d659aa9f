// Top-level windows, and the program's own main window.
#pragma once

#include <windows.h>

#include "platform/windows.h"

namespace tovrek {

class Win32Windows : public Windows {
 public:
  explicit Win32Windows(HWND mainWindow) : mainWindow_(mainWindow) {}

  std::vector<TopLevelWindow> TopLevel() override;
  std::string MainWindowClass() override;
  // Destroying the main window takes the windows it owns with it.
  void DestroyMainWindows() override;

 private:
  HWND mainWindow_;
};

}  // namespace tovrek
