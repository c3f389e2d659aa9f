/*
 * Hides or shows the window of class Progman and sets the wallpaper, which the system saves in the
 * user's profile and announces to the other windows.
 */
#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <string>
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

bool Win32Desktop::ShowIcons(DesktopIcons state) {
  HWND progman = ::FindWindowExA(nullptr, nullptr, "Progman", nullptr);
  if (!progman) return false;
  ::ShowWindow(progman, state == DesktopIcons::Shown ? SW_SHOW : SW_HIDE);
  // ShowWindow's result tells the earlier visibility, not success, so finding the window decides
  // the answer.
  return true;
}

bool Win32Desktop::SetWallpaper(const std::string& path) {
  std::wstring copy = WideText(path);  // the call takes a writable buffer
  copy.push_back(L'\0');
  return ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 1, &copy[0], SPIF_SENDCHANGE | SPIF_UPDATEINIFILE) != 0;
}

}  // namespace tovrek
