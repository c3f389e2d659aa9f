// Screen units and key states that several adapters read the same way.
#pragma once

#include <windows.h>

#include "platform/bar_windows.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

inline constexpr int kTwipsPerInch = 1440;

// WM_DPICHANGED (Windows 8.1 on): a top-level window's monitor now draws at
// another DPI, or the window went to a monitor that does.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// Twips per pixel for a resolution in dots per inch; 15 when unknown.
inline int TwipsPerPixel(int dotsPerInch) { return dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : 15; }

// The screen's one DPI, the system's (what every monitor draws at before
// Windows 8.1, and what the system's fonts and metrics are made at); 96
// when unknown.
inline int ScreenDotsPerInch() {
  WindowDC screen(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
  return dpi > 0 ? dpi : 96;
}

// Horizontal twips per pixel of the screen.
inline int ScreenTwipsPerPixel() { return TwipsPerPixel(ScreenDotsPerInch()); }

// A height or width of one of the system's fonts, which are made at the
// screen's DPI, for drawing at `dpi`.
inline LONG SystemFontSizeAt(LONG size, int dpi) { return ::MulDiv(size, dpi, ScreenDotsPerInch()); }

// The shift state of window events: 1 Shift, 2 Ctrl, 4 Alt.
inline int ShiftMask() {
  int shift = 0;
  if (::GetKeyState(VK_SHIFT) < 0) shift |= shift_mask::Shift;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= shift_mask::Ctrl;
  if (::GetKeyState(VK_MENU) < 0) shift |= shift_mask::Alt;
  return shift;
}

}  // namespace tovrek
