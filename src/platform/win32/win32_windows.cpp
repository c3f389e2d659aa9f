#include "platform/win32/win32_windows.h"

#include "platform/win32/main_window.h"

namespace tovrek {

namespace {

// Titles are read into 256 characters, class names likewise.
BOOL CALLBACK AddTopLevel(HWND window, LPARAM list) {
  char title[256] = {};
  char className[256] = {};
  const int titleLength = ::GetWindowTextA(window, title, sizeof title);
  const int classLength = ::GetClassNameA(window, className, sizeof className);
  reinterpret_cast<std::vector<TopLevelWindow>*>(list)->push_back(
      {std::string(title, titleLength > 0 ? titleLength : 0), std::string(className, classLength > 0 ? classLength : 0)});
  return TRUE;
}

}  // namespace

std::vector<TopLevelWindow> Win32Windows::TopLevel() {
  std::vector<TopLevelWindow> windows;
  ::EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string Win32Windows::MainWindowClass() { return kMainWindowClass; }

void Win32Windows::DestroyMainWindows() {
  if (::IsWindow(mainWindow_)) ::DestroyWindow(mainWindow_);
}

}  // namespace tovrek
