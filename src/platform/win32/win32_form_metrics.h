// What the forms host needs to lay out forms: the pixels per inch of the
// monitor a form is on, for the twips of the model, and the font of message
// boxes, which the user has chosen to be readable, at that DPI.
#pragma once

#include <windows.h>

#include "platform/screen_dpi.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_screen.h"
#include "widgets/form_model.h"

namespace tovrek {


struct FormMetrics {
  int dpiX = kBaseDpi;
  int dpiY = kBaseDpi;
  // The monitor forms open on, in screen pixels; empty for the primary.
  RECT home{0, 0, 0, 0};

  int PixelsX(int twips) const { return ::MulDiv(twips, dpiX, kTwipsPerInch); }
  int PixelsY(int twips) const { return ::MulDiv(twips, dpiY, kTwipsPerInch); }
  RECT Pixels(const Bounds& b) const;
};

// The screen's metrics (the system's DPI), read once per host.
FormMetrics ReadScreenMetrics();
// The metrics of the monitor that holds most of a window, where the system
// says (Windows 8.1 onwards); `fallback` elsewhere.
FormMetrics WindowMetrics(HWND window, const FormMetrics& fallback);

// The system's message font (SPI_GETNONCLIENTMETRICS) at a DPI: asked for
// that DPI where the system can, else the system DPI's font scaled to it.
// 0 is the system DPI.
// Empty when it cannot be made; FontOrDefault then gives the stock GUI font.
UniqueGdiObject CreateMessageFont(int dpi);
HFONT FontOrDefault(const UniqueGdiObject& font);

// The outer rectangle, in screen pixels, of a form window whose client area
// is the form's width and height: at the form's position on the home
// monitor, or centred on it when it has none.
RECT FormWindowRect(const Form& form, const FormMetrics& metrics, DWORD style, DWORD exStyle);

}  // namespace tovrek
