/*
 * Stands in for the bar's real windows by keeping their state in memory, so tests run without a
 * screen. Moves, shows, hides, label changes and DPI changes are first logged as text and then
 * stored, which lets a test check both the order of calls and the final state. Input goes the
 * other way: a test raises a mouse or key event, which is passed to the registered sink.
 */
#include "fake/fake_bar_windows.h"

#include "fake/fake_platform.h"
#include "platform/screen_dpi.h"

namespace tovrek {

// These names are part of the log lines, so tests that compare log text depend on their spelling.
const char* BarWindowName(BarWindow window) {
  switch (window) {
    case BarWindow::FrmTovrek: return "FrmTovrek";
    case BarWindow::PicIcoon: return "PicIcoon";
    case BarWindow::FrmTray: return "FrmTray";
    case BarWindow::FrmStartLogo: return "FrmStartLogo";
    case BarWindow::LijnBalk: return "LijnBalk";
  }
  return "?";
}

const char* BarLabelName(BarLabel label) {
  switch (label) {
    case BarLabel::LblTooltip: return "LblTooltip";
    case BarLabel::LblStartlogo: return "LblStartlogo";
    case BarLabel::LblTovrekLogo: return "LblTovrekLogo";
  }
  return "?";
}

namespace {

std::string BoxText(const PixelBox& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) + "x" +
         std::to_string(b.height);
}

}  // namespace

void FakeBarWindows::Move(BarWindow window, const PixelBox& box) {
  log_.Add(std::string("Move ") + BarWindowName(window) + " " + BoxText(box));
  At(window).box = box;
}

void FakeBarWindows::Show(BarWindow window) {
  log_.Add(std::string("Show ") + BarWindowName(window));
  At(window).visible = true;
}

void FakeBarWindows::Hide(BarWindow window) {
  log_.Add(std::string("Hide ") + BarWindowName(window));
  At(window).visible = false;
}

int FakeBarWindows::SetLabelText(BarLabel label, const std::string& text) {
  log_.Add(std::string("Label ") + BarLabelName(label) + " " + text);
  Label& l = LabelAt(label);
  l.text = text;
  // LblTovrekLogo keeps the width MoveLabel gave it. The others grow with their text: five
  // characters at 6 scaled pixels make 30.
  if (label != BarLabel::LblTovrekLogo)
    l.box.width = static_cast<int>(text.size()) * ScaledPixels(pixelsPerCharacter, drawingDpi);
  return l.box.width;
}

// Labels already set keep their width until their text is set again.
void FakeBarWindows::SetDrawingDpi(int dpi) {
  log_.Add("SetDrawingDpi " + std::to_string(dpi));
  drawingDpi = dpi;
}

void FakeBarWindows::MoveLabel(BarLabel label, const PixelBox& box) {
  log_.Add(std::string("MoveLabel ") + BarLabelName(label) + " " + BoxText(box));
  LabelAt(label).box = box;
}

WindowRef FakeBarWindows::WindowFromPoint(Point screen) {
  (void)screen;
  return windowAtPoint;
}

void FakeBarWindows::Mouse(BarWindow window, const MouseEvent& event) {
  // Without a sink the event is dropped.
  if (sink_) sink_->OnBarMouse(window, event);
}

void FakeBarWindows::Key(BarWindow window, KeyAction action, int keyCode, int shift) {
  if (sink_) sink_->OnBarKey(window, action, keyCode, shift);
}

}  // namespace tovrek
