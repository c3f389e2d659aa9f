#include "platform/win32/win32_desktop.h"

#include <windows.h>

namespace tovrek {

bool Win32Desktop::ShowIcons(DesktopIcons state) {
  HWND progman = ::FindWindowExA(nullptr, nullptr, "Progman", nullptr);
  if (!progman) return false;
  ::ShowWindow(progman, state == DesktopIcons::Shown ? SW_SHOW : SW_HIDE);
  return true;
}

}  // namespace tovrek
