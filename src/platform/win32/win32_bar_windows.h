// The bar's own windows: FrmTovrek, its child PicIcoon and LijnBalk, and
// the tool-tip strip FrmTray and the splash FrmStartLogo, all owned by the
// program's hidden main window. Each paints its persistent image; mouse and
// key messages of the bar and the highlight box become the sink's events.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "platform/bar_windows.h"
#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

// Window class of the bar window.
inline constexpr const char* kBarWindowClass = "TovrekBar";

class Win32BarWindows : public BarWindows {
 public:
  Win32BarWindows(HINSTANCE instance, HWND owner);
  ~Win32BarWindows() override;
  Win32BarWindows(const Win32BarWindows&) = delete;
  Win32BarWindows& operator=(const Win32BarWindows&) = delete;

  void SetSink(BarEventSink* sink) override { sink_ = sink; }
  void Move(BarWindow window, const PixelBox& box) override;
  PixelBox Placement(BarWindow window) override;
  void Show(BarWindow window) override;
  void Hide(BarWindow window) override;
  bool IsVisible(BarWindow window) override;
  Canvas& CanvasOf(BarWindow window) override;
  int SetLabelText(BarLabel label, const std::string& text) override;
  void MoveLabel(BarLabel label, const PixelBox& box) override;
  WindowRef Ref(BarWindow window) override;
  WindowRef WindowFromPoint(Point screen) override;
  void SetDrawingDpi(int dpi) override;
  void Capture(BarWindow window) override;
  void ReleaseCapture() override;

  HWND Handle(BarWindow window) const;

  // One window with its persistent image; the window procedure reaches it
  // through the window's user data.
  struct Slot {
    Win32BarWindows* owner = nullptr;
    BarWindow which = BarWindow::FrmTovrek;
    UniqueWindow window;
    std::unique_ptr<Win32Canvas> canvas;
  };
  struct Label {
    BarWindow window = BarWindow::FrmTray;
    std::string text;
    PixelBox box;
    bool autoSize = true;
    bool framed = false;
    int textColour = COLOR_BTNTEXT;  // GetSysColor index
    HFONT font = nullptr;            // not owned
  };

  // Message handlers, called by the window procedure.
  void OnPaint(Slot& slot);
  void OnMouse(Slot& slot, MouseAction action, int button, WPARAM keys, LPARAM position);
  void OnKey(Slot& slot, KeyAction action, WPARAM key);

 private:
  Slot& At(BarWindow window) { return slots_[static_cast<size_t>(window)]; }
  const Slot& At(BarWindow window) const { return slots_[static_cast<size_t>(window)]; }
  Label& LabelOf(BarLabel label) { return labels_[static_cast<size_t>(label)]; }
  void Create(HINSTANCE instance, HWND owner, BarWindow which);
  void SetUpLabels();
  void MeasureLabel(Label& label);

  BarEventSink* sink_ = nullptr;
  int twipsPerPixel_ = 15;
  std::array<Slot, kBarWindowCount> slots_{};
  std::array<Label, kBarLabelCount> labels_{};
  UniqueGdiObject logoFont_;
  UniqueGdiObject textFont_;  // the labels' font at a DPI other than the screen's own; null at that
};

}  // namespace tovrek
