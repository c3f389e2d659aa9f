#include "bar/bar_animation.h"

#include "bar/bar_geometry.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr double kThinnestVisible = 100;  // twips

struct Box {
  double x, y, w, h;
};

// A loop over a running value, as a For loop over a fractional value runs:
// inclusive of `to`, in the direction of `step`.
template <typename Body>
void RunFromTo(double from, double to, double step, Body body) {
  // A step of 0, which speed 0 gives, would never reach `to`, so the body is not run at all.
  if (step == 0) return;
  for (double r = from; step > 0 ? r <= to : r >= to; r += step) body(r);
}

// Styles 4 and 5 on these bars start the outer coordinate on the far side
// of the bar and move it back as the bar thickens.
bool StartsOnFarSide(int style, int bar) {
  if (style == 4) return bar == 3 || bar == 4 || bar == 5 || bar == 6;
  if (style == 5) return bar == 1 || bar == 2 || bar == 7 || bar == 8;
  return false;
}

// Each step adds 2 * d to the length and takes d off its start, so the bar's middle stays put.
// With W 6000 and speed 500, d is 100 and r runs 1, 101 and on to 2901: 30 steps, which end at the
// full width. With H 660 the thickness then gains 660 / 30 = 22 a step.
void GrowInPlace(int style, int bar, const BarRectangle& final, int speed, const AnimationMove& move) {
  const bool horizontal = IsHorizontalBar(bar);
  const double d = speed / 5.0;
  const double L0 = final.Left, T0 = final.Top, W = final.Width, H = final.Height;
  const double fullThickness = horizontal ? H : W;
  const double ratio = horizontal ? W / 2 : H / 2;
  Box b = horizontal ? Box{L0 + W / 2, T0, 0, H} : Box{L0, T0 + H / 2, W, 0};
  const bool thickens = style == 4 || style == 5;
  if (thickens) (horizontal ? b.h : b.w) = 0;
  const bool farSide = StartsOnFarSide(style, bar);
  if (farSide) (horizontal ? b.y : b.x) = horizontal ? T0 + H : L0 + W;
  const double perStep = fullThickness / (ratio / d);
  RunFromTo(1, ratio, d, [&](double) {
    if (horizontal) {
      b.w += 2 * d;
      b.x -= d;
    } else {
      b.h += 2 * d;
      b.y -= d;
    }
    // Moves back by exactly what the thickness gains, so the far edge stays fixed at T0 + H or L0
    // + W.
    if (farSide) (horizontal ? b.y : b.x) -= perStep;
    if (thickens) (horizontal ? b.h : b.w) += perStep;
    // The box keeps growing while it is not shown: at 22 twips a step, four steps reach 88 and are
    // skipped, and the fifth, at 110, is the first to move the window.
    if ((horizontal ? b.h : b.w) < kThinnestVisible) return;
    move(b.x, b.y, b.w, b.h);
  });
}

// The animation runs in the bar's own twips, from the bars' monitor's top
// left corner; the window is placed on the screen.
PixelBox PixelsOf(const Tovrek& t, double left, double top, double width, double height) {
  return {t.core.KnownScreenLeft + ToPixels(t, left), t.core.KnownScreenTop + ToPixels(t, top), ToPixels(t, width),
          ToPixels(t, height)};
}

}  // namespace

bool IsAnimationStyle(int style) { return style >= 1 && style <= 5; }

AnimationStart ChooseAnimation(int style, int bar, const BarRectangle& final, int32_t pitch, int speed) {
  const double L0 = final.Left, T0 = final.Top, W = final.Width, H = final.Height, T = pitch;
  // At speed 50 a slide along the edge goes 10 twips a step and one across the thickness 2.
  const double slide = speed / 5.0, across = speed / 25.0;
  AnimationStart s{L0, T0, AnimationAxis::Top, T0, T0, across};
  auto along = [&](AnimationAxis axis, double from, double step) {
    s.axis = axis;
    s.from = from;
    s.to = axis == AnimationAxis::Left ? L0 : T0;
    s.step = step;
    (axis == AnimationAxis::Left ? s.left : s.top) = from;
  };
  // The sign of the step must point from the start towards the bar's place; with the wrong sign
  // RunFromTo would end before its first step.
  if (style == 2) {
    if (bar == 1 || bar == 6) along(AnimationAxis::Left, L0 - W, slide);
    if (bar == 2 || bar == 5) along(AnimationAxis::Left, L0 + W, -slide);
    if (bar == 3 || bar == 8) along(AnimationAxis::Top, T0 - H, slide);
    if (bar == 4 || bar == 7) along(AnimationAxis::Top, T0 + H, -slide);
    return s;
  }
  // Styles 3 to 5 use only the left and top set here, since GrowInPlace takes no AnimationStart.
  if (bar == 1 || bar == 2) along(AnimationAxis::Top, T0 - T, across);
  if (bar == 5 || bar == 6) along(AnimationAxis::Top, T0 + T, -across);
  if (bar == 3 || bar == 4) along(AnimationAxis::Left, L0 + T, -across);
  if (bar == 7 || bar == 8) along(AnimationAxis::Left, L0 - T, across);
  return s;
}

void AnimationSteps(int style, int bar, const BarRectangle& final, int speed, double x, double y,
                    const AnimationStart& start, const AnimationMove& move) {
  if (style == 1 || style == 2) {
    RunFromTo(start.from, start.to, start.step, [&](double r) {
      (start.axis == AnimationAxis::Left ? x : y) = r;
      move(x, y, final.Width, final.Height);
    });
    return;
  }
  if (style >= 3 && style <= 5) GrowInPlace(style, bar, final, speed, move);
}

void AnimateBar(Tovrek& t, double left, double top, double width, double height, AnimationAxis axis, double from,
                double to, double step) {
  BarWindows& windows = t.os.barWindows;
  t.bar.Animating = true;
  windows.Move(BarWindow::FrmTovrek, PixelsOf(t, left, top, width, height));
  const PixelBox actual = windows.Placement(BarWindow::FrmTovrek);
  const double tpp = t.core.TwipsPerPixel;
  windows.Show(BarWindow::FrmTovrek);
  const AnimationStart start{left, top, axis, from, to, step};
  AnimationSteps(t.options.Animatie, t.CurrentBar, t.geometry.BarRect, t.options.AnimatieSnelheid,
                 (actual.left - t.core.KnownScreenLeft) * tpp, (actual.top - t.core.KnownScreenTop) * tpp, start, [&](double x, double y, double w, double h) {
                   windows.Move(BarWindow::FrmTovrek, PixelsOf(t, x, y, w, h));
                   windows.Refresh(BarWindow::FrmTovrek);
                 });
  windows.Move(BarWindow::FrmTovrek, BarWindowBox(t));
  windows.Refresh(BarWindow::FrmTovrek);
  t.bar.Animating = false;
}

void AnimateCurrentBar(Tovrek& t) {
  const BarRectangle& r = t.geometry.BarRect;
  const AnimationStart s =
      ChooseAnimation(t.options.Animatie, t.CurrentBar, r, t.geometry.ButtonPitch, t.options.AnimatieSnelheid);
  AnimateBar(t, s.left, s.top, r.Width, r.Height, s.axis, s.from, s.to, s.step);
}

}  // namespace tovrek
