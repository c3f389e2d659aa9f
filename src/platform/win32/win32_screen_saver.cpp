/*
 * Asks Windows about the screen saver setting and starts the saver by a system command sent to the
 * owner window.
 */
#include "platform/win32/win32_screen_saver.h"

#include <windows.h>

namespace tovrek {

bool Win32ScreenSaver::Active() {
  BOOL active = FALSE;
  if (!::SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0)) return false;
  return active != FALSE;
}

void Win32ScreenSaver::Start(WindowRef owner) {
  ::SendMessageA(reinterpret_cast<HWND>(owner), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

}  // namespace tovrek
