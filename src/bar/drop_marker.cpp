/*
 * Turns a pointer position during a drag into an insertion side and a thin line across the bar.
 * MarkeerKnop supplies the button's place through t.geometry, and the two ends of the bar then
 * override it. InsertSide is left in t.drop for the code that makes room for the item.
 */
#include "bar/drop_marker.h"

#include "bar/bar_geometry.h"
#include "bar/highlight.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kLineWidth = 2;  // pixels

// The low end of bars 1 to 4 holds their first slot; bars 5 to 8 run the
// other way.
int LowEndSide(int bar) { return RunsBackward(bar) ? insert_side::AfterLast : insert_side::BeforeFirst; }

}  // namespace

void ShowDropMarker(Tovrek& t, int x, int y) {
  if (t.bar.OLEDropMode == 0) return;
  const BarGeometry& g = t.geometry;
  const int T = t.core.TwipsPerPixel > 0 ? t.core.TwipsPerPixel : 15;
  const int a = 3 * T;
  const int d = (-t.options.PictoRuimte - 5) * T / 2 + a - T;
  const int e = g.ButtonPitch + T + a - g.Margin8;
  // Reset and hidden before the returns below, so an empty bar keeps BeforeButton and shows no
  // line.
  t.drop.InsertSide = insert_side::BeforeButton;
  BarWindows& w = t.os.barWindows;
  w.Hide(BarWindow::LijnBalk);
  MarkeerKnop(t, x, y, MarkeerActie::LocateOnly);
  if (g.BarEmpty) return;
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > kBarCount) return;
  const int c = g.n * (g.ButtonPitch / T + t.options.PictoRuimte) + T / 2 -
                t.items.BarSpacerCount[static_cast<size_t>(bar)] * g.SpacerShrink;
  const PixelBox barBox = w.Placement(BarWindow::FrmTovrek);
  const bool horizontal = IsHorizontalBar(bar);
  const int b = horizontal ? g.BoxX : g.BoxY;
  const int pointer = (horizontal ? x : y) / T;
  int along = b + d;
  if (b <= 2 * T) {
    along = a + b;
    t.drop.InsertSide = LowEndSide(bar);
  }
  // Tested last, so the far end wins when both tests hold. The sides are -1 and 1, so negation
  // gives the opposite end: on bar 5 the low end is AfterLast and this one BeforeFirst.
  if (pointer > c - T) {
    along = (horizontal ? barBox.width : barBox.height) * T - 7 * T + a;
    t.drop.InsertSide = -LowEndSide(bar);
  }
  const int from = (a + T) / T;
  const int length = (e - a - T) / T;
  const int at = along / T;
  w.Move(BarWindow::LijnBalk, horizontal ? PixelBox{at, from, kLineWidth, length}
                                         : PixelBox{from, at, length, kLineWidth});
  w.Show(BarWindow::LijnBalk);
}

}  // namespace tovrek
