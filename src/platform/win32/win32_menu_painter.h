// Painting one owner-drawn menu entry on a menu's device context.
#pragma once

#include <windows.h>

#include "platform/menus.h"

namespace tovrek {

// Built on the stack for one measure or draw message, passed to the menu's sink and gone when the
// message is answered. Copying is barred because each copy would restore the context's old font
// and mode in its own destructor.
class Win32MenuPainter : public MenuPainter {
 public:
  Win32MenuPainter(HDC dc, HFONT font, HFONT boldFont);
  ~Win32MenuPainter() override;
  Win32MenuPainter(const Win32MenuPainter&) = delete;
  Win32MenuPainter& operator=(const Win32MenuPainter&) = delete;

  int TextWidth(const std::string& text, bool bold) override;
  int FontHeight() override;
  uint32_t SystemColour(int index) override;
  int BitsPerPixel() override;
  void Fill(const PixelRect& rect, uint32_t colour) override;
  void Tile(const Picture& picture, const PixelRect& rect) override;
  void Text(const std::string& text, const PixelRect& rect, bool bold, uint32_t colour, MenuTextAlign align) override;
  void Edge(const PixelRect& rect, int edgeCode, int flags) override;
  void DrawIcon(const Icon& icon, int x, int y, int size, bool disabled) override;

 private:
  void UseFont(bool bold);
  HDC dc_;
  HFONT font_;
  HFONT boldFont_;
  // What the context held before; null if the selection failed, and then the destructor leaves the
  // font alone.
  HGDIOBJ oldFont_ = nullptr;
  int oldMode_ = 0;
};

}  // namespace tovrek
