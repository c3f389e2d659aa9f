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

  void SetZOrder(WindowRef window, ZOrder order) override;
  WindowRef TopLevelOf(WindowRef window) override;
  bool IsShown(WindowRef window) override;
  WindowRef ForegroundWindow() override;
  bool Facts(WindowRef window, WindowFacts& facts) override;
  void SetForegroundWindow(WindowRef window) override;
  void RenewKeyboardFocus(WindowRef window) override;
  uint32_t WindowThread(WindowRef window) override;
  bool AttachThreadInput(uint32_t thread, uint32_t toThread, ThreadInput how) override;
  uint32_t ExtendedStyle(WindowRef window) override;
  void SetExtendedStyle(WindowRef window, uint32_t style) override;
  // Looked up in user32 at run time: Windows 95, 98, ME and NT 4 lack it.
  bool SetLayeredAlpha(WindowRef window, uint8_t alpha) override;
  void Enable(WindowRef window, bool enabled) override;
  void SetClassCursor(WindowRef window, CursorRef cursor) override;
  CursorRef ClassCursor(WindowRef window) override;
  CursorRef LoadCursorFile(const std::string& path) override;
  void DestroyCursor(CursorRef cursor) override;

 private:
  HWND mainWindow_;
};

}  // namespace tovrek
