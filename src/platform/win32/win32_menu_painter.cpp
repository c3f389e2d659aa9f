/*
 * Draws and measures menu entries on a device context that it borrows, together with both fonts,
 * and does not own. The constructor selects the normal font and a transparent background, and the
 * destructor puts the earlier ones back, so the painter must go before the context or the fonts
 * do. Measuring and text drawing each select the font they need, which then stays selected until
 * the next such call.
 */
#include "platform/win32/win32_menu_painter.h"

#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

RECT ToRect(const PixelRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

Win32MenuPainter::Win32MenuPainter(HDC dc, HFONT font, HFONT boldFont) : dc_(dc), font_(font), boldFont_(boldFont) {
  oldFont_ = ::SelectObject(dc_, font_);
  oldMode_ = ::SetBkMode(dc_, TRANSPARENT);
}

Win32MenuPainter::~Win32MenuPainter() {
  if (oldFont_) ::SelectObject(dc_, oldFont_);
  ::SetBkMode(dc_, oldMode_);
}

void Win32MenuPainter::UseFont(bool bold) { ::SelectObject(dc_, bold ? boldFont_ : font_); }

// DT_CALCRECT draws nothing and only widens the empty rectangle to fit. Bold must be the same as
// in the later Text call, or the width will not fit what is drawn.
int Win32MenuPainter::TextWidth(const std::string& text, bool bold) {
  UseFont(bold);
  RECT r{0, 0, 0, 0};
  const std::wstring wide = WideText(text);
  ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, DT_SINGLELINE | DT_CALCRECT);
  return r.right - r.left;
}

int Win32MenuPainter::FontHeight() {
  UseFont(false);
  TEXTMETRICA tm{};
  ::GetTextMetricsA(dc_, &tm);
  return tm.tmHeight;
}

// The result is a COLORREF, with red in the lowest byte, as Fill and Text take it.
uint32_t Win32MenuPainter::SystemColour(int index) { return ::GetSysColor(index); }

int Win32MenuPainter::BitsPerPixel() { return ::GetDeviceCaps(dc_, BITSPIXEL); }

void Win32MenuPainter::Fill(const PixelRect& rect, uint32_t colour) {
  UniqueGdiObject brush(::CreateSolidBrush(colour));
  const RECT r = ToRect(rect);
  ::FillRect(dc_, &r, static_cast<HBRUSH>(brush.Get()));
}

void Win32MenuPainter::Tile(const Picture& picture, const PixelRect& rect) {
  const auto& p = static_cast<const Win32Picture&>(picture);
  // A zero size would divide by zero below, and the loops would never advance.
  if (p.Width() <= 0 || p.Height() <= 0) return;
  // Saved so that the narrower clip ends with this call. With a top of 50 and a picture 20 high,
  // rows start at 50 - 10 = 40, and the clip cuts off the part above 50.
  const int saved = ::SaveDC(dc_);
  ::IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
  // Tiled from the top of the menu, so that the entries line up.
  for (int y = rect.top - rect.top % p.Height(); y < rect.bottom; y += p.Height())
    for (int x = rect.left; x < rect.right; x += p.Width()) p.Render(dc_, x, y, p.Width(), p.Height());
  ::RestoreDC(dc_, saved);
}

void Win32MenuPainter::Text(const std::string& text, const PixelRect& rect, bool bold, uint32_t colour,
                            MenuTextAlign align) {
  UseFont(bold);
  ::SetTextColor(dc_, colour);
  RECT r = ToRect(rect);
  // DT_VCENTER works only together with DT_SINGLELINE; text too wide for the rectangle ends in an
  // ellipsis.
  UINT flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  flags |= align == MenuTextAlign::Centre ? DT_CENTER : align == MenuTextAlign::Right ? DT_RIGHT : DT_LEFT;
  const std::wstring wide = WideText(text);
  ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, flags);
}

void Win32MenuPainter::Edge(const PixelRect& rect, int edgeCode, int flags) {
  // DrawEdge shrinks the rectangle when the flags hold BF_ADJUST; that changes only this copy.
  RECT r = ToRect(rect);
  ::DrawEdge(dc_, &r, static_cast<UINT>(edgeCode), static_cast<UINT>(flags));
}

void Win32MenuPainter::DrawIcon(const Icon& icon, int x, int y, int size, bool disabled) {
  HICON handle = static_cast<const Win32Icon&>(icon).Handle();
  if (!handle) return;
  if (disabled) {
    ::DrawStateA(dc_, nullptr, nullptr, reinterpret_cast<LPARAM>(handle), 0, x, y, size, size,
                 DST_ICON | DSS_DISABLED);
    return;
  }
  ::DrawIconEx(dc_, x, y, handle, size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace tovrek
