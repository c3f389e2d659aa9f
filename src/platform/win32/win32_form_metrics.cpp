#include "platform/win32/win32_form_metrics.h"

#include <algorithm>

#include "platform/win32/lazy_library.h"
#include "platform/win32/win32_screen_dpi.h"

namespace tovrek {

namespace {

// The per-DPI calls of Windows 10 (1607) are looked up, as older systems
// lack them; without them the system DPI's sizes are scaled.

using SystemParametersForDpiCall = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using AdjustForDpiCall = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// The record of Vista onwards, which the per-DPI call asks for: the one the
// program is built with (for XP) and the padded border width after it.
struct WideMetrics {
  NONCLIENTMETRICSW metrics;
  int paddedBorderWidth;
};

// The message font's height and width at `dpi`, from the system where it
// can say; false where it cannot.
bool MessageFontSizeAt(int dpi, LOGFONTA& font) {
  const auto forDpi = User32Function<SystemParametersForDpiCall>("SystemParametersInfoForDpi");
  if (!forDpi) return false;
  WideMetrics wide{};
  wide.metrics.cbSize = sizeof wide;
  if (!forDpi(SPI_GETNONCLIENTMETRICS, sizeof wide, &wide, 0, static_cast<UINT>(dpi))) return false;
  font.lfHeight = wide.metrics.lfMessageFont.lfHeight;
  font.lfWidth = wide.metrics.lfMessageFont.lfWidth;
  return true;
}

}  // namespace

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

FormMetrics WindowMetrics(HWND window, const FormMetrics& fallback) {
  RECT r{};
  if (!window || !::GetWindowRect(window, &r)) return fallback;
  const int dpi = MonitorDpiOf(r);
  if (dpi <= 0) return fallback;
  FormMetrics m = fallback;
  m.dpiX = m.dpiY = dpi;
  return m;
}

UniqueGdiObject CreateMessageFont(int dpi) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return UniqueGdiObject();
  LOGFONTA& font = metrics.lfMessageFont;
  if (dpi > 0 && dpi != ScreenDotsPerInch() && !MessageFontSizeAt(dpi, font)) {
    font.lfHeight = SystemFontSizeAt(font.lfHeight, dpi);
    font.lfWidth = SystemFontSizeAt(font.lfWidth, dpi);
  }
  return UniqueGdiObject(::CreateFontIndirectA(&font));
}

HFONT FontOrDefault(const UniqueGdiObject& font) {
  if (font) return static_cast<HFONT>(font.Get());
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

RECT FormWindowRect(const Form& form, const FormMetrics& metrics, DWORD style, DWORD exStyle) {
  RECT r{0, 0, metrics.PixelsX(form.width), metrics.PixelsY(form.height)};
  // The caption and borders at the form's DPI when that is not the
  // system's, where the system can say.
  const auto adjust = User32Function<AdjustForDpiCall>("AdjustWindowRectExForDpi");
  const bool otherDpi = metrics.dpiX != ScreenDotsPerInch();
  if (!otherDpi || !adjust || !adjust(&r, style, FALSE, exStyle, static_cast<UINT>(metrics.dpiX)))
    ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  RECT home = metrics.home;
  if (home.right <= home.left || home.bottom <= home.top)
    home = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  const int homeWidth = static_cast<int>(home.right - home.left);
  const int homeHeight = static_cast<int>(home.bottom - home.top);
  // A form larger than the screen keeps its caption on the screen.
  const int left = form.screenLeft >= 0 ? metrics.PixelsX(form.screenLeft)
                                        : std::max(0, (homeWidth - width) / 2);
  const int top = form.screenTop >= 0 ? metrics.PixelsY(form.screenTop)
                                      : std::max(0, (homeHeight - height) / 2);
  const int x = static_cast<int>(home.left) + left, y = static_cast<int>(home.top) + top;
  return RECT{x, y, x + width, y + height};
}

}  // namespace tovrek
