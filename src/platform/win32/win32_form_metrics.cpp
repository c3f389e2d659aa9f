/*
 * Converts a form's twips to pixels and places its window on the screen. The dpi read from the
 * screen drives PixelsX and PixelsY, which control rectangles and the window rectangle both go
 * through. The message font is made separately, with a stock font as fallback.
 */
#include "platform/win32/win32_form_metrics.h"

#include <algorithm>

namespace tovrek {

RECT FormMetrics::Pixels(const Bounds& b) const {
  RECT r;
  r.left = PixelsX(b.left);
  r.top = PixelsY(b.top);
  // The width is rounded on its own, so equal widths stay equal wherever they start: at 96 dpi,
  // left 100 and width 100 give 7 and 14, though 200 twips alone is 13.
  r.right = r.left + PixelsX(b.width);
  r.bottom = r.top + PixelsY(b.height);
  return r;
}

FormMetrics ReadScreenMetrics() {
  FormMetrics m;
  WindowDC screen(nullptr);
  // Without a device context the default 96 dpi stands.
  if (!screen) return m;
  const int x = ::GetDeviceCaps(screen.Get(), LOGPIXELSX);
  const int y = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
  if (x > 0) m.dpiX = x;
  if (y > 0) m.dpiY = y;
  return m;
}

UniqueGdiObject CreateMessageFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return UniqueGdiObject();
  return UniqueGdiObject(::CreateFontIndirectA(&metrics.lfMessageFont));
}

HFONT FontOrDefault(const UniqueGdiObject& font) {
  if (font) return static_cast<HFONT>(font.Get());
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

RECT FormWindowRect(const Form& form, const FormMetrics& metrics, DWORD style, DWORD exStyle) {
  // The adjustment can make left and top negative, so the size below comes from differences.
  RECT r{0, 0, metrics.PixelsX(form.width), metrics.PixelsY(form.height)};
  ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // A form larger than the screen keeps its caption on the screen.
  const int left = form.screenLeft >= 0 ? metrics.PixelsX(form.screenLeft)
                                        : std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  const int top = form.screenTop >= 0 ? metrics.PixelsY(form.screenTop)
                                      : std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  return RECT{left, top, left + width, top + height};
}

}  // namespace tovrek
