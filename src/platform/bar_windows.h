// The bar's own windows: the bar window, its highlight box, the tool-tip
// strip, the splash and the insertion line; and the events they raise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/window_ref.h"

namespace tovrek {

enum class BarWindow {
  FrmTovrek,     // the bar: borderless popup tool window, hidden by default
  PicIcoon,      // the highlight box, a child of the bar window
  FrmTray,       // the tool-tip strip, 300 twips high, tooltip colours
  FrmStartLogo,  // the splash shown while an item is launched or dragged
  LijnBalk,      // the insertion line shown while dropping onto the bar
};
inline constexpr int kBarWindowCount = 5;

enum class BarLabel {
  LblTooltip,     // on FrmTray at (0, 45) twips, sized to its text
  LblStartlogo,   // on FrmStartLogo: the caption, sized to its text, framed
  LblTovrekLogo,  // on FrmStartLogo: the program's name
};
inline constexpr int kBarLabelCount = 3;

// A window's place on the screen (children: in their parent's client area).
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelBox& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// Mouse button and shift masks of the window events.
namespace mouse_button {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}
namespace shift_mask {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

enum class MouseAction { Move, Down, Up, DoubleClick };
enum class KeyAction { Down, Up };

// One mouse event. `button` is the button pressed or released (Down, Up,
// DoubleClick) or the buttons held (Move); x and y are twips relative to the
// window that raised the event.
struct MouseEvent {
  MouseAction action = MouseAction::Move;
  int button = 0;
  int shift = 0;
  int x = 0;
  int y = 0;
};

// What the bar's windows report. Only FrmTovrek and PicIcoon raise events.
class BarEventSink {
 public:
  virtual ~BarEventSink() = default;
  virtual void OnBarMouse(BarWindow window, const MouseEvent& event) = 0;
  // keyCode is a virtual-key code; shift the mask above.
  virtual void OnBarKey(BarWindow window, KeyAction action, int keyCode, int shift) = 0;
};

class BarWindows {
 public:
  virtual ~BarWindows() = default;
  virtual void SetSink(BarEventSink* sink) = 0;

  // Places a window, in pixels: top-level windows on the screen, the
  // highlight box and the insertion line in the bar window.
  virtual void Move(BarWindow window, const PixelBox& box) = 0;
  virtual PixelBox Placement(BarWindow window) = 0;
  // Shows without activating; activation and z-order are separate steps.
  virtual void Show(BarWindow window) = 0;
  virtual void Hide(BarWindow window) = 0;
  virtual bool IsVisible(BarWindow window) = 0;

  // The persistent image of a window (the insertion line has one too, and
  // shows it filled with its colour).
  virtual Canvas& CanvasOf(BarWindow window) = 0;
  void Refresh(BarWindow window) { CanvasOf(window).Refresh(); }

  // Sets a label's text; a label that sizes itself to its text takes its
  // new width, which is returned in pixels.
  virtual int SetLabelText(BarLabel label, const std::string& text) = 0;
  // Places a label in its window, in pixels.
  virtual void MoveLabel(BarLabel label, const PixelBox& box) = 0;
  // The DPI the labels' text is drawn at: their fonts are made at that
  // size (the windows start with the system's fonts, at the screen's DPI).
  virtual void SetDrawingDpi(int dpi) = 0;

  // The real window behind each of them, and the window at a screen point.
  virtual WindowRef Ref(BarWindow window) = 0;
  virtual WindowRef WindowFromPoint(Point screen) = 0;

  // The window takes all mouse input until the capture is released, so
  // that a button drag hears its release wherever it happens.
  virtual void Capture(BarWindow window) = 0;
  virtual void ReleaseCapture() = 0;
};

}  // namespace tovrek
