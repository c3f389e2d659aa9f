// The menus fake: popups are lists of entries in memory; tracking runs a
// script that plays the user (opening cascades, moving the highlight,
// typing, right-clicking) against the sink and returns the chosen command.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/menus.h"
#include "platform/screen_dpi.h"

namespace tovrek {

// Measures text at 7 pixels a character (8 bold), on an 8-pixel-wide font
// 16 pixels high, and records what was drawn.
class FakeMenuPainter : public MenuPainter {
 public:
  int TextWidth(const std::string& text, bool bold) override;
  int FontHeight() override { return ScaledPixels(16, dpi); }
  uint32_t SystemColour(int index) override { return static_cast<uint32_t>(index) * 0x010101u; }
  int BitsPerPixel() override { return 32; }
  void Fill(const PixelRect& rect, uint32_t colour) override;
  void Tile(const Picture& picture, const PixelRect& rect) override;
  void Text(const std::string& text, const PixelRect& rect, bool bold, uint32_t colour, MenuTextAlign align) override;
  void Edge(const PixelRect& rect, int edgeCode, int flags) override;
  void DrawIcon(const Icon& icon, int x, int y, int size, bool disabled) override;
  std::vector<std::string> drawn;  // "Text Caption", "Fill", "Icon 16", "Edge 6"
  std::vector<std::string> texts;  // the texts drawn, in order
  int dpi = 96;  // the font's height follows it
};

class FakeMenus : public Menus {
 public:
  struct Entry {
    uint32_t id = 0;
    bool enabled = true;
    MenuRef sub = 0;
  };
  struct Popup {
    std::vector<Entry> entries;
    bool destroyed = false;
  };

  MenuRef CreatePopup() override;
  void Destroy(MenuRef menu) override;
  void SetDrawingDpi(int dpi) override { painter.dpi = dpi; }
  bool Append(MenuRef menu, uint32_t id, bool enabled, bool separator) override;
  bool MakeCascade(MenuRef menu, int position, uint32_t id, MenuRef sub, bool enabled) override;
  void Enable(MenuRef menu, int position, bool enabled) override;
  void Remove(MenuRef menu, int position) override;
  int ItemCount(MenuRef menu) override;
  Point ClientToScreen(WindowRef owner, Point client) override;
  uint32_t Track(const MenuTrack& track, MenuSink& sink) override;
  ShellMenuChoice ShellContextMenu(const std::string& path, const std::string& extraCaption, Point at,
                                   WindowRef owner) override;

  // What the user does while a menu is tracked, one script per Track call,
  // in order; with none left nothing is chosen. The script's result is the
  // chosen command (0 none).
  using Script = std::function<uint32_t(FakeMenus& menus, MenuSink& sink, const MenuTrack& track)>;
  std::deque<Script> scripts;

  // Helpers for scripts: open a popup (its entries are measured and drawn,
  // as a real menu does), and find entries.
  void Open(MenuSink& sink, MenuRef popup);
  uint32_t IdAt(MenuRef menu, int position) const;
  MenuRef SubAt(MenuRef menu, int position) const;
  int LiveCount() const;  // popups made and not destroyed

  struct ShellMenu {
    std::string path, extraCaption;
    Point at;
  };
  std::vector<ShellMenu> shellMenus;  // the shell's context menus shown
  ShellMenuChoice shellChoice = ShellMenuChoice::Nothing;

  std::map<MenuRef, Popup> popups;
  std::vector<MenuTrack> tracks;
  Point ownerOrigin{100, 200};  // the owner's client area on the screen
  bool failCreate = false;
  FakeMenuPainter painter;

 private:
  MenuRef next_ = 0x5000;
};

}  // namespace tovrek
