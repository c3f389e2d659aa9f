#include "bar/highlight.h"

#include "bar/bar_geometry.h"
#include "bar/bar_painting.h"
#include "bar/bar_scale.h"
#include "bar/bar_show.h"
#include "bar/icon_extract.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int32_t kStripHeight = 300;  // twips of the 96-DPI screen
constexpr int16_t kSpacerWord = 142;

// The slot of the button whose interval strictly contains c; 0 for none.
// HoverPosition counts the shown buttons up to it.
int LocateButton(Tovrek& t, int c) {
  t.bar.HoverPosition = 0;
  const int first = t.items.FirstSlot(t.CurrentBar);
  for (int i = first; i <= t.items.LastSlotOfBar(t.CurrentBar); ++i) {
    if (t.items[i].Programma.empty()) continue;
    ++t.bar.HoverPosition;
    // Both comparisons are strict, so a pointer exactly on a button's start or end hits nothing.
    // HoverPosition then stays at the number of shown buttons, and only the returned 0 tells that
    // none was found.
    if (t.items.ButtonStart[static_cast<size_t>(i)] < c && c < t.items.ButtonEnd[static_cast<size_t>(i)]) return i;
  }
  return 0;
}

void HideBoxAndStrip(Tovrek& t) {
  t.os.barWindows.Hide(BarWindow::PicIcoon);
  t.os.barWindows.Hide(BarWindow::FrmTray);
}

// The box's size and the button's place along the bar.
void TakeBoxPlace(Tovrek& t, int slot) {
  BarGeometry& g = t.geometry;
  const int32_t tpp = t.core.TwipsPerPixel;
  const int32_t start = t.items.IsValidSlot(slot) ? t.items.ButtonStart[static_cast<size_t>(slot)] : 0;
  g.BoxSize = g.ButtonPitch - g.Margin8;
  const bool horizontal = IsHorizontalBar(t.CurrentBar);
  const int32_t side = g.px.one * tpp;
  g.BoxX = horizontal ? start : side;
  g.BoxY = horizontal ? side : start;
}

struct BoxFrame {
  int width;   // pixels
  int height;
  int32_t tipShift;  // twips
};

// Places the highlight box over the button; spacers get a shorter box.
BoxFrame PlaceBox(Tovrek& t, bool spacer) {
  const BarGeometry& g = t.geometry;
  const int32_t tpp = t.core.TwipsPerPixel;
  const int32_t one = g.px.one * tpp;
  // Over the button's frame: across the bar the box starts where the frame
  // does, along it a third of a pixel before (the box's size, a pixel less
  // than the frame's and 8 twips more, rounds to the frame's).
  const int32_t across = (g.px.frameInset - g.px.one) * tpp;
  const int32_t along = g.px.frameInset * tpp - BarTwips(t, 5);
  const int32_t eight = BarTwips(t, 8);
  const int bar = t.CurrentBar;
  int32_t dw = 0, dh = 0, o = 0;
  BoxFrame f{g.px.frame(), g.px.frame(), 0};
  double left = 0, top = 0;
  if (IsHorizontalBar(bar)) {
    if (spacer) {
      dw = tpp * g.SpacerShrink;
      f.width = g.px.frame() - g.SpacerShrink;
      if (bar == 5 || bar == 6) o = f.tipShift = -one;
    }
    left = g.BoxX + along + o;
    top = across + g.BoxY;
  } else {
    if (spacer) {
      dh = f.tipShift = tpp * g.SpacerShrink;
      f.height = g.px.frame() - g.SpacerShrink;
      if (bar == 7 || bar == 8) {
        o = -one;
        f.tipShift = dh + one;
      }
    }
    left = across + g.BoxX;
    top = g.BoxY + along + o;
  }
  t.os.barWindows.Move(BarWindow::PicIcoon, {ToPixels(t, left), ToPixels(t, top),
                                             ToPixels(t, g.BoxSize + eight - dw), ToPixels(t, g.BoxSize + eight - dh)});
  return f;
}

// The strip shows the caption as it reads: the bar names ("Bar &1") and
// item captions mark access keys for the menus they also head.
std::string StripCaption(Tovrek& t, const Item& item) {
  const std::string& barName = t.options.BarName[static_cast<size_t>(t.CurrentBar)];
  if (item.Spatie != 0) return AsItReads(" " + t.PaddedText(kSpacerWord) + "(" + barName + ")  ");
  return AsItReads("  " + item.Tooltip + " (" + barName + ")  ");
}

// The strip beside the bar, along the highlighted button; a strip that
// would run off the right edge of the bars' monitor ends with the button instead.
void PlaceStrip(Tovrek& t, int32_t width, int32_t tipShift) {
  const BarGeometry& g = t.geometry;
  const int32_t tpp = t.core.TwipsPerPixel;
  const PixelBox bar = t.os.barWindows.Placement(BarWindow::FrmTovrek);
  const int32_t bLeft = bar.left * tpp, bTop = bar.top * tpp, bWidth = bar.width * tpp, bHeight = bar.height * tpp;
  const int32_t h = BarTwips(t, kStripHeight);
  const int32_t s = g.BoxSize;
  const int32_t inset = g.px.frameInset * tpp;
  int32_t left = 0, top = 0;
  switch (t.CurrentBar) {
    case 7: case 8: left = bLeft + bWidth; break;
    case 3: case 4: left = bLeft - width; break;
    case 5: case 6: top = bTop - h; break;
    default: top = bTop + bHeight; break;
  }
  if (IsHorizontalBar(t.CurrentBar)) {
    left = bLeft + g.BoxX + inset + tipShift;
    const int32_t screenRight = ScreenArea(t).right * tpp;
    // The box's size is a pixel short of the frame's: the strip ends where
    // the frame does.
    if (left + width + inset > screenRight) left = bLeft + g.BoxX + s + inset + tpp - width;
  } else {
    top = bTop + (g.BoxY + s + tpp - h) + inset - tipShift;
  }
  t.os.barWindows.Move(BarWindow::FrmTray, {ToPixels(t, left), ToPixels(t, top), ToPixels(t, width), ToPixels(t, h)});
}

bool StripWanted(const Tovrek& t) { return !t.geometry.BarEmpty && t.options.HideTooltipStrip == 0; }

// Steps 14 to 17: caption, width, place and show of the strip.
void ShowStrip(Tovrek& t, const Item& item, int32_t tipShift) {
  BarWindows& w = t.os.barWindows;
  // The caption has to be set before the strip is placed, because its measured width decides the
  // strip's size and, on bars 3 and 4, its left edge.
  const int labelWidth = w.SetLabelText(BarLabel::LblTooltip, StripCaption(t, item));
  PlaceStrip(t, labelWidth * t.core.TwipsPerPixel, tipShift);
  if (StripWanted(t)) {
    w.Show(BarWindow::FrmTray);
    FrmTray_Activate(t);
  }
  BringToFront(t, w.Ref(BarWindow::FrmTovrek), 0);
  if (StripWanted(t)) {
    w.Show(BarWindow::FrmTray);
    w.Refresh(BarWindow::FrmTray);
  }
}

// Steps 10 to 13: the box over the button with the item's icon and frame.
void DrawBox(Tovrek& t, const Item& item, int32_t& tipShift) {
  BarWindows& w = t.os.barWindows;
  t.bar.DragCopy = false;
  t.bar.RedrawPending = false;
  HideBoxAndStrip(t);
  t.geometry.BoxSize -= t.core.TwipsPerPixel;
  const BoxFrame frame = PlaceBox(t, item.Spatie != 0);
  tipShift = frame.tipShift;
  Canvas& box = w.CanvasOf(BarWindow::PicIcoon);
  const int ring = t.geometry.px.ring;
  MnuExtract(t, item.Icoon.empty() ? item.Programma : item.Icoon, box, item.IcoonIndex, ring, ring,
             t.geometry.px.icon, t.CurrentItem);
  w.Show(BarWindow::PicIcoon);
  DrawFrame(t.options.Markeerkader, frame.width, frame.height, box);
  w.Refresh(BarWindow::FrmTovrek);
}

}  // namespace

void MarkeerKnop(Tovrek& t, int x, int y, MarkeerActie Actie) {
  if (t.bar.MenuSwitchRequest) return;
  t.bar.DwellStart = 0;
  const bool slotMode = t.bar.SlotMode != slot_mode::Off;
  const BarGeometry& g = t.geometry;
  int slot = t.CurrentItem;
  // In slot mode x is a position counted from 1, not twips, and CurrentItem must already hold the
  // slot, as no button is searched for.
  if (slotMode) t.bar.HoverPosition = static_cast<uint8_t>(x);
  if (!t.os.timers.IsOn(TimerId::Poll)) t.bar.HighlightedPosition = 0;
  if (!slotMode && !g.BarEmpty) {
    slot = LocateButton(t, IsHorizontalBar(t.CurrentBar) ? x : y);
    // CurrentItem and the stored box place keep their last values when the pointer is between
    // buttons.
    if (slot == 0) return HideBoxAndStrip(t);
  }
  const int barFirst = t.items.FirstSlot(t.CurrentBar);
  if (g.BarEmpty) {
    t.bar.HoverPosition = 1;
    if (!slotMode) slot = barFirst;
  }
  // Done before the unchanged-position return, so the box place is current even when nothing is
  // redrawn; ShowDropMarker reads it after a LocateOnly call.
  TakeBoxPlace(t, slot);
  const bool shiftHeld = !t.bar.Locked && KeyHeld(t.os.input, vk::Shift);

  // Zero never equals a real position, so a hidden strip forces the highlight to be drawn again.
  if (!t.os.barWindows.IsVisible(BarWindow::FrmTray)) t.bar.HighlightedPosition = 0;
  if (t.bar.HighlightedPosition == t.bar.HoverPosition && t.bar.HoverPosition != 0) return;
  t.bar.HighlightedPosition = t.bar.HoverPosition;

  if (g.BarEmpty)
    t.CurrentItem = barFirst;
  else if (!slotMode)
    t.CurrentItem = t.items[barFirst + t.bar.HoverPosition - 1].SlotMap;
  const Item& item = t.items[t.CurrentItem];
  if (item.Spatie != 0 && !t.bar.Dragging && !shiftHeld) return HideBoxAndStrip(t);
  if (t.bar.Dragging || Actie == MarkeerActie::LocateOnly) return;

  int32_t tipShift = 0;
  DrawBox(t, item, tipShift);
  // Switched off before the next test, so a keyboard highlight still gets its strip while other
  // slot modes stop at the box.
  if (t.bar.SlotMode == slot_mode::Keyboard) t.bar.SlotMode = slot_mode::Off;
  if (t.bar.SlotMode != slot_mode::Off) return;  // no strip in slot mode
  ShowStrip(t, item, tipShift);
}

// The image is cleared first: the strip's width changes with every caption,
// and the frame of a narrower strip would stay behind inside a wider one.
void FrmTray_Activate(Tovrek& t) {
  BarWindows& w = t.os.barWindows;
  w.Refresh(BarWindow::FrmTray);
  const PixelBox strip = w.Placement(BarWindow::FrmTray);
  Canvas& canvas = w.CanvasOf(BarWindow::FrmTray);
  canvas.Clear();
  DrawFrame(edge::Bump, strip.width, strip.height, canvas);
  BringToFront(t, w.Ref(BarWindow::FrmTray), 0);
}

void ShowStripAgain(Tovrek& t) {
  // Caption and place stay as ShowStrip last set them.
  if (!t.os.barWindows.IsVisible(BarWindow::FrmTray) && StripWanted(t) && !t.bar.Locked) {
    t.os.barWindows.Show(BarWindow::FrmTray);
    FrmTray_Activate(t);
  }
}

}  // namespace tovrek
