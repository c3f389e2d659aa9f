// Popup menus: native popups of owner-drawn entries, tracked modally, and
// the menu messages that arrive while one is open. The entries, their
// measuring and drawing and what a key or a right-click means live with
// the caller; this port only makes, tracks and paints.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/window_ref.h"

namespace tovrek {

using MenuRef = std::uintptr_t;  // a native popup menu; 0 none

// GetSysColor indexes, with Windows' values.
namespace sys_colour {
inline constexpr int ActiveCaption = 2, Menu = 4, Window = 5, MenuText = 7, Highlight = 13, HighlightText = 14,
                     ButtonFace = 15, ButtonShadow = 16, GrayText = 17, ButtonHighlight = 20;
}

enum class MenuTextAlign { Left, Centre, Right };

// Where an entry is painted while the menu message is handled: a device
// context of the menu, in pixels. Colours are Windows colour values (red in
// the low byte).
class MenuPainter {
 public:
  virtual ~MenuPainter() = default;
  // Width in pixels of a text in the menu font, or its bold variant.
  virtual int TextWidth(const std::string& text, bool bold) = 0;
  // Height in pixels of a line of the menu font.
  virtual int FontHeight() = 0;
  virtual uint32_t SystemColour(int index) = 0;
  virtual int BitsPerPixel() = 0;
  virtual void Fill(const PixelRect& rect, uint32_t colour) = 0;
  // The picture tiled from the rectangle's top left, clipped to it.
  virtual void Tile(const Picture& picture, const PixelRect& rect) = 0;
  // One line, vertically centred; "&" marks the accelerator, as in menus.
  virtual void Text(const std::string& text, const PixelRect& rect, bool bold, uint32_t colour,
                    MenuTextAlign align) = 0;
  virtual void Edge(const PixelRect& rect, int edgeCode, int flags) = 0;
  // The icon at `size` pixels; a disabled one drawn embossed.
  virtual void DrawIcon(const Icon& icon, int x, int y, int size, bool disabled) = 0;
};

// The state of an entry being drawn.
struct MenuDrawState {
  uint32_t id = 0;  // the item data of the entry: the caller's identifier
  PixelRect rect;
  bool selected = false;
  bool checked = false;
  bool disabled = false;
};

// What arrives while a menu is tracked. Entries are known by the
// identifier given when they were appended (their item data).
class MenuSink {
 public:
  virtual ~MenuSink() = default;
  virtual void Measure(uint32_t id, MenuPainter& painter, int& width, int& height) = 0;
  virtual void Draw(const MenuDrawState& state, MenuPainter& painter) = 0;
  // A popup is about to open (a cascade, or the root itself).
  virtual void InitPopup(MenuRef popup) = 0;
  // The highlight moved to an entry (id 0 with closed true: the menus closed).
  virtual void Select(uint32_t id, MenuRef menu, bool closed) = 0;
  // A character was typed: the position of the entry to execute in `menu`,
  // or -1 to let the menu beep.
  // `typed`: the character typed, in UTF-8.
  virtual int MenuChar(const std::string& typed, MenuRef menu) = 0;
  // The right button went down over a menu. True: the message is taken
  // (the caller closes the menu itself).
  virtual bool RightButton() = 0;
};

// What came of the shell's context menu of a file.
enum class ShellMenuChoice {
  Nothing,   // closed without a choice, or no menu could be made
  Extra,     // the extra first entry was chosen
  Invoked,   // one of the shell's own commands was carried out
};

struct MenuTrack {
  MenuRef menu = 0;
  WindowRef owner = 0;
  Point at;               // screen pixels
  bool keepLeft = true;   // left-aligned at `at`; otherwise right-button tracking as well
  bool exclude = false;   // keep clear of `excluded`
  PixelRect excluded;     // screen pixels
};

class Menus {
 public:
  virtual ~Menus() = default;
  virtual MenuRef CreatePopup() = 0;
  virtual void Destroy(MenuRef menu) = 0;
  // The DPI the entries' text is measured and drawn at: the menu font is
  // made at that size (96, the start, is the system's own size).
  virtual void SetDrawingDpi(int dpi) = 0;
  // AppendMenuA(menu, MF_OWNERDRAW [| MF_SEPARATOR] [| MF_GRAYED], command,
  // itemData = id).
  virtual bool Append(MenuRef menu, uint32_t id, bool enabled, bool separator) = 0;
  // ModifyMenuA(menu, position, MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW,
  // sub, itemData = id): the entry at `position` opens `sub`.
  virtual bool MakeCascade(MenuRef menu, int position, uint32_t id, MenuRef sub, bool enabled) = 0;
  // EnableMenuItem by position.
  virtual void Enable(MenuRef menu, int position, bool enabled) = 0;
  // DeleteMenu by position (a cascade's popup is destroyed with it).
  virtual void Remove(MenuRef menu, int position) = 0;
  virtual int ItemCount(MenuRef menu) = 0;
  // ClientToScreen of the owner.
  virtual Point ClientToScreen(WindowRef owner, Point client) = 0;
  // The owner is made the foreground window and subclassed for the menu
  // messages, which go to `sink`; TrackPopupMenuEx with TPM_RETURNCMD. The
  // chosen command, 0 for none.
  virtual uint32_t Track(const MenuTrack& track, MenuSink& sink) = 0;
  // The shell's own context menu of a file or folder at a screen point, with
  // one extra entry `extraCaption` first and a separator under it; the
  // shell's command is carried out here when one is chosen.
  virtual ShellMenuChoice ShellContextMenu(const std::string& path, const std::string& extraCaption, Point at,
                                           WindowRef owner) = 0;
};

}  // namespace tovrek
