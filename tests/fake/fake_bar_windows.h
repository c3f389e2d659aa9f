// A recording fake of the bar's windows: each keeps its place, visibility,
// canvas and label texts; every call goes to the shared call log as
// "Move FrmTovrek 0,0 133x44", "Show FrmTray", "Hide PicIcoon",
// "Label LblTooltip   Notepad (Bar 1)  ".
#pragma once

#include <array>
#include <string>

#include "fake/fake_drawing.h"
#include "platform/bar_windows.h"

namespace tovrek {

struct CallLog;

const char* BarWindowName(BarWindow window);
const char* BarLabelName(BarLabel label);

class FakeBarWindows : public BarWindows {
 public:
  explicit FakeBarWindows(CallLog& log) : log_(log) {}

  void SetSink(BarEventSink* sink) override { sink_ = sink; }
  void Move(BarWindow window, const PixelBox& box) override;
  PixelBox Placement(BarWindow window) override { return At(window).box; }
  void Show(BarWindow window) override;
  void Hide(BarWindow window) override;
  bool IsVisible(BarWindow window) override { return At(window).visible; }
  Canvas& CanvasOf(BarWindow window) override { return At(window).canvas; }
  int SetLabelText(BarLabel label, const std::string& text) override;
  void MoveLabel(BarLabel label, const PixelBox& box) override;
  void SetDrawingDpi(int dpi) override;
  int drawingDpi = 96;  // the labels' characters widen with it
  WindowRef Ref(BarWindow window) override { return static_cast<WindowRef>(window) + 100; }
  WindowRef WindowFromPoint(Point screen) override;
  void Capture(BarWindow window) override { captured = static_cast<int>(window); }
  void ReleaseCapture() override { captured = -1; }
  int captured = -1;  // the BarWindow holding the mouse; -1 none

  struct State {
    PixelBox box;
    bool visible = false;
    FakeCanvas canvas;
  };
  struct Label {
    std::string text;
    PixelBox box;
  };
  State& At(BarWindow window) { return windows_[static_cast<size_t>(window)]; }
  FakeCanvas& CanvasAt(BarWindow window) { return At(window).canvas; }
  Label& LabelAt(BarLabel label) { return labels_[static_cast<size_t>(label)]; }

  // Raises an event as the real window would.
  void Mouse(BarWindow window, const MouseEvent& event);
  void Key(BarWindow window, KeyAction action, int keyCode, int shift);

  // The width of a self-sizing label: this many pixels per character.
  int pixelsPerCharacter = 6;
  // What WindowFromPoint answers; 0 (another program's window, or none) by
  // default. Set it to Ref(...) to put one of the bar's windows there.
  WindowRef windowAtPoint = 0;

 private:
  CallLog& log_;
  BarEventSink* sink_ = nullptr;
  std::array<State, kBarWindowCount> windows_{};
  std::array<Label, kBarLabelCount> labels_{};
};

}  // namespace tovrek
