/*
 * Lays out one bar: from the settings, the item count and the screen size it works out the button
 * pitch, the bar's length and its window rectangle, all kept in t.geometry for the painting to
 * read. WaardenForceFocus does the layout and takes geometry.n as given, so a count must be set
 * first: ControleerAantalItems takes the bar's items, ShowItemInBar and PreviewBar every slot.
 * BarWindowBox then turns the rectangle into screen pixels.
 */
#include "bar/bar_geometry.h"

#include <cmath>

#include "bar/bar_scale.h"
#include "bar/bar_show.h"
#include "bar/highlight.h"
#include "core/screen_size.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

struct ScreenTwips {
  int32_t width;
  int32_t height;
};

ScreenTwips ScreenSizeInTwips(Tovrek& t) {
  const Point s = ::tovrek::ScreenSize(t);
  return {s.x * t.core.TwipsPerPixel, s.y * t.core.TwipsPerPixel};
}

// The window rectangle of each bar (algorithm table), L = length, T = pitch.
BarRectangle PlaceOf(int bar, ScreenTwips screen, int32_t L, int32_t T) {
  const int32_t SW = screen.width;
  const int32_t SH = screen.height;
  switch (bar) {
    case 1: return {0, 0, L, T};
    case 2: return {static_cast<double>(SW - L), 0, L, T};
    case 3: return {static_cast<double>(SW - T), 0, T, L};
    // On a screen of 28800 by 16200 twips with L 1995 and T 660, bar 4 gets Left 28140 and Top
    // 14205; an L above the screen's height makes Top negative.
    case 4: return {static_cast<double>(SW - T), SH - L, T, L};
    case 5: return {static_cast<double>(SW - L), SH - T, L, T};
    case 6: return {0, SH - T, L, T};
    case 7: return {0, SH - L, T, L};
    case 8: return {0, 0, T, L};
    default: return {};
  }
}

int NonNegative(int v) { return v < 0 ? 0 : v; }

}  // namespace

bool IsHorizontalBar(int bar) { return bar == 1 || bar == 2 || bar == 5 || bar == 6; }

bool RunsBackward(int bar) { return bar >= 5 && bar <= 8; }

int ToPixels(const Tovrek& t, double twips) {
  const int tpp = t.core.TwipsPerPixel > 0 ? t.core.TwipsPerPixel : 15;
  return static_cast<int>(std::lround(twips / tpp));
}

void ComputeBarMetrics(Tovrek& t) {
  BarGeometry& g = t.geometry;
  const int tpp = t.core.TwipsPerPixel;
  BarPixelSizes& px = g.px;
  px.icon = BarPixels(t, t.options.IcoGrootte);
  px.one = BarPixels(t, 1);
  px.frameInset = BarPixels(t, 4);
  px.ring = BarPixels(t, 2);
  px.gap = BarPixels(t, t.options.PictoRuimte);
  // Twelve pixels at 96 DPI: the icon's inset on both sides.
  g.ButtonPitch = tpp * (px.icon + 2 * px.iconInset());
  // The eight-pixel margin: a frame's inset on both sides.
  g.Margin8 = tpp * 2 * px.frameInset;
  // The sign is turned: a setting of -10 shortens a spacer by 10 pixels at 96 DPI. The cap keeps
  // the shrink from exceeding the icon.
  g.SpacerShrink = BarPixels(t, -t.options.ScheidingRuimte);
  if (px.icon < g.SpacerShrink) g.SpacerShrink = px.icon;
  g.Gap = px.gap * tpp;
}

void ControleerAantalItems(Tovrek& t, int bar) {
  if (bar < 1 || bar > kBarCount) return;
  t.geometry.n = t.items.BarItemCount[static_cast<size_t>(bar)];
  if (t.geometry.n != 0) t.geometry.BarEmpty = false;
}

void WaardenForceFocus(Tovrek& t, int bar) {
  if (bar < 1 || bar > kBarCount) return;
  t.CurrentBar = bar;
  ComputeBarMetrics(t);
  BarGeometry& g = t.geometry;
  const int32_t tpp = t.core.TwipsPerPixel;
  const int32_t closing = g.px.one * tpp;  // the line that closes the bar
  const int32_t spacers = t.items.BarSpacerCount[static_cast<size_t>(bar)];
  // n buttons have n - 1 gaps, so one Gap comes off. With pitch 660, Gap 30, closing 15, three
  // items and one spacer shrunk by 10 pixels of 15 twips: 3 * 690 + 15 - 30 - 150 = 1905.
  g.BarLength = g.n * (g.ButtonPitch + g.Gap) + closing - g.Gap - spacers * tpp * g.SpacerShrink;
  g.BarEmpty = g.BarLength == closing - g.Gap;
  // An empty bar still offers room for one button to drop on.
  if (g.BarEmpty && (t.bar.Dragging || t.bar.CtrlDragHeld)) {
    // BarEmpty stays true, so no button is painted, but the new length keeps Zichtbaar from hiding
    // the bar as empty.
    g.n = 1;
    g.BarLength = g.ButtonPitch + closing;
  }
  g.FirstSlot = static_cast<int16_t>(t.items.FirstSlot(bar));
  BuildSlotMap(t);
  g.BarRect = PlaceOf(bar, ScreenSizeInTwips(t), g.BarLength, g.ButtonPitch);
}

void BuildSlotMap(Tovrek& t) {
  if (t.bar.SlotMode != slot_mode::Off) return;
  t.items.BuildSlotMap(t.CurrentBar);
}

void ShowItemInBar(Tovrek& t) {
  const int max = t.items.Max();
  const int bar = t.items.BarOfSlot(t.CurrentItem);
  if (bar < 1) return;
  t.bar.BarShown = false;
  t.geometry.n = max;
  WaardenForceFocus(t, bar);
  if (bar != t.geometry.ShownByItemDialog) {
    Zichtbaar(t);
  } else {
    const int position = t.items.PositionInBar(t.CurrentItem);
    MarkeerKnop(t, position, position, MarkeerActie::Draw);
  }
  t.geometry.ShownByItemDialog = bar;
}

void PreviewBar(Tovrek& t) {
  // Stays on through Zichtbaar, because both the slot map and the painting of blank positions
  // depend on it.
  t.bar.SlotMode = slot_mode::Dialog;
  t.geometry.n = t.items.Max();
  WaardenForceFocus(t, t.CurrentBar);
  t.bar.BarShown = false;
  Zichtbaar(t);
  t.bar.SlotMode = slot_mode::Off;
}

PixelBox BarWindowBox(const Tovrek& t) {
  const BarRectangle& r = t.geometry.BarRect;
  // Negative values are cut off before the monitor's origin is added, so a monitor at negative
  // coordinates keeps them.
  return {t.core.KnownScreenLeft + NonNegative(ToPixels(t, r.Left)),
          t.core.KnownScreenTop + NonNegative(ToPixels(t, r.Top)), NonNegative(ToPixels(t, r.Width)),
          NonNegative(ToPixels(t, r.Height))};
}

}  // namespace tovrek
