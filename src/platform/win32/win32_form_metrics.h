// What the forms host needs to lay out forms: the screen's pixels per inch
// for the twips of the model, and the font of message boxes, which the user
// has chosen to be readable.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_screen.h"
#include "widgets/form_model.h"

namespace tovrek {


struct FormMetrics {
  int dpiX = 96;
  int dpiY = 96;

  int PixelsX(int twips) const { return ::MulDiv(twips, dpiX, kTwipsPerInch); }
  int PixelsY(int twips) const { return ::MulDiv(twips, dpiY, kTwipsPerInch); }
  RECT Pixels(const Bounds& b) const;
};

// The screen's metrics, read once per host.
FormMetrics ReadScreenMetrics();

// The system's message font (SystemParametersInfoA SPI_GETNONCLIENTMETRICS).
// Empty when it cannot be made; FontOrDefault then gives the stock GUI font.
UniqueGdiObject CreateMessageFont();
HFONT FontOrDefault(const UniqueGdiObject& font);

// The outer rectangle, in screen pixels, of a form window whose client area
// is the form's width and height: at the form's screen position, or
// centred on the screen when it has none.
RECT FormWindowRect(const Form& form, const FormMetrics& metrics, DWORD style, DWORD exStyle);

}  // namespace tovrek
