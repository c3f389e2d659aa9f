/*
 * Turns a pointer position over the bar into a drop position, shown as a line. MarkeerKnop locates
 * the button, leaving its start in BoxX or BoxY and its slot in CurrentItem. The drop code later
 * combines that slot with the InsertSide stored here.
 */
#include "bar/drop_marker.h"

#include "bar/bar_geometry.h"
#include "bar/bar_scale.h"
#include "bar/highlight.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kLineWidth = 2;  // pixels at 96 DPI

// The low end of bars 1 to 4 holds their first slot; bars 5 to 8 run the
// other way.
int LowEndSide(int bar) { return RunsBackward(bar) ? insert_side::AfterLast : insert_side::BeforeFirst; }

}  // namespace

void ShowDropMarker(Tovrek& t, int x, int y) {
  if (t.bar.OLEDropMode == 0) return;
  const BarGeometry& g = t.geometry;
  // The fallback keeps the divisions by T below from dividing by zero.
  const int T = t.core.TwipsPerPixel > 0 ? t.core.TwipsPerPixel : 15;
  const int one = g.px.one * T;
  const int a = (g.px.frameInset - g.px.one) * T;
  const int d = (-g.px.gap - BarPixels(t, 5)) * T / 2 + a - one;
  const int e = g.ButtonPitch + one + a - g.Margin8;
  t.drop.InsertSide = insert_side::BeforeButton;
  BarWindows& w = t.os.barWindows;
  w.Hide(BarWindow::LijnBalk);
  // Between two buttons this finds none and leaves BoxX, BoxY and CurrentItem alone, so the line
  // stays with the last button.
  MarkeerKnop(t, x, y, MarkeerActie::LocateOnly);
  if (g.BarEmpty) return;
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > kBarCount) return;
  const int c = g.n * (g.ButtonPitch / T + g.px.gap) + T / 2 -
                t.items.BarSpacerCount[static_cast<size_t>(bar)] * g.SpacerShrink;
  const PixelBox barBox = w.Placement(BarWindow::FrmTovrek);
  const bool horizontal = IsHorizontalBar(bar);
  const int b = horizontal ? g.BoxX : g.BoxY;
  const int pointer = (horizontal ? x : y) / T;
  int along = b + d;
  if (b <= 2 * one) {
    along = a + b;
    t.drop.InsertSide = LowEndSide(bar);
  }
  if (pointer > c - g.px.one * T) {
    along = (horizontal ? barBox.width : barBox.height) * T - (g.px.one + g.px.iconInset()) * T + a;
    // Negation picks the opposite end: on bar 5 the low end is AfterLast (1), so the high end
    // becomes BeforeFirst (-1).
    t.drop.InsertSide = -LowEndSide(bar);
  }
  const int from = (a + one) / T;
  const int length = (e - a - one) / T;
  const int at = along / T;
  const int line = BarPixels(t, kLineWidth);
  w.Move(BarWindow::LijnBalk, horizontal ? PixelBox{at, from, line, length} : PixelBox{from, at, length, line});
  w.Show(BarWindow::LijnBalk);
}

}  // namespace tovrek
