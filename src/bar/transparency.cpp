/*
 * Turns the Trans option into one alpha value and gives it to both the bar window and the tool-tip
 * strip.
 */
#include "bar/transparency.h"

#include <cstdio>
#include <cstdlib>

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// A number as its shortest decimal text of 15 digits, and back.
double ThroughDecimalText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v);
  return std::strtod(text, nullptr);
}

}  // namespace

uint8_t TransparencyAlpha(int Trans) {
  if (Trans < 0) Trans = 0;
  if (Trans > 100) Trans = 100;
  // Trans 30 gives 76.5, so 178.5 goes down to the even 178; Trans 10 gives 229.5, which goes up
  // to 230.
  const int64_t alpha = RoundHalfEven(255 - ThroughDecimalText(Trans * 2.55));
  return static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
}

void SetTransparency(Tovrek& t, WindowRef window, uint8_t alpha) {
  Windows& w = t.os.windows;
  // The other style bits are kept; Windows refuses an alpha for a window not yet layered, so the
  // style comes first.
  w.SetExtendedStyle(window, w.ExtendedStyle(window) | ex_style::Layered);
  w.SetLayeredAlpha(window, alpha);
}

void ApplyTransparency(Tovrek& t) {
  const uint8_t alpha = TransparencyAlpha(t.options.Trans);
  SetTransparency(t, t.os.barWindows.Ref(BarWindow::FrmTovrek), alpha);
  SetTransparency(t, t.os.barWindows.Ref(BarWindow::FrmTray), alpha);
}

}  // namespace tovrek
