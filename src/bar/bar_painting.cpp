#include "bar/bar_painting.h"

#include "bar/bar_geometry.h"
#include "bar/bar_scale.h"
#include "bar/highlight.h"
#include "bar/icon_cache.h"
#include "core/tovrek.h"
#include "desktop/picture_files.h"

namespace tovrek {

namespace {

// The bar window's image, or the recording of a show's painting (see
// kept_painting.h).
Canvas& BarCanvas(Tovrek& t) { return t.keptPainting.Target(t.os.barWindows.CanvasOf(BarWindow::FrmTovrek)); }

// While a dialog shows the bar slot by slot (or the saved-items dialog is
// open), the item it works on keeps its highlight through a repaint.
bool KeepsHighlight(const Tovrek& t) {
  return t.bar.SlotMode != slot_mode::Off || t.openDialogs[static_cast<size_t>(DialogKind::SavedItems)] != nullptr;
}

// Steps 4 and 5 of one button: its interval along the bar, in twips.
void SetButtonInterval(Tovrek& t, int s, int i) {
  const BarGeometry& g = t.geometry;
  const int32_t tpp = t.core.TwipsPerPixel;
  auto& start = t.items.ButtonStart[static_cast<size_t>(s)];
  auto& end = t.items.ButtonEnd[static_cast<size_t>(s)];
  // The 8 twips take the frame's last pixel into the button.
  start = i * tpp + g.px.one * tpp;
  end = start + g.ButtonPitch - g.Margin8 + BarTwips(t, 8);
  if (t.items[s].Spatie == 0) return;
  const int32_t spacerLength = g.ButtonPitch - g.Margin8 - g.SpacerShrink * tpp - g.px.one * tpp + BarTwips(t, 8);
  if (RunsBackward(t.CurrentBar))
    start = end - spacerLength;
  else
    end = start + spacerLength;
}

// The icon and the frame of slot s at offset i (steps 6, 9-12). The icon is
// kept for the next show; the window is refreshed once the whole bar is
// drawn, which is when a fresh show becomes visible anyway.
void PaintButton(Tovrek& t, int s, int i) {
  const Item& item = t.items[s];
  const BarPixelSizes& px = t.geometry.px;
  const int size = px.icon;
  const bool horizontal = IsHorizontalBar(t.CurrentBar);
  int w = size;
  int h = size;
  int d = 0;
  if (item.Spatie != 0) {
    if (t.options.Schaal != 0) {
      const int along = (t.items.ButtonEnd[static_cast<size_t>(s)] - t.items.ButtonStart[static_cast<size_t>(s)]) /
                            t.core.TwipsPerPixel -
                        BarPixels(t, 3);
      (horizontal ? w : h) = along;
    }
    if (RunsBackward(t.CurrentBar)) d = px.one;
  }
  // Along the bar the button starts after its first pixel.
  const int x = horizontal ? i + px.one + px.iconInset() - d : px.iconInset();
  const int y = horizontal ? px.iconInset() : i + px.one + px.iconInset() - d;
  if (w < 2) w = 1;
  if (h < 2) h = 1;
  Canvas& canvas = BarCanvas(t);
  const Icon* icon = t.icons.ForSlot(t, s, item.Icoon.empty() ? item.Programma : item.Icoon, item.IcoonIndex,
                                     !item.Icoon.empty(), BarIconRequest(t, w));
  if (icon) canvas.DrawIcon(*icon, x, y, w, h);
  if (item.Spatie == 0) {
    const int frame = px.frame();
    const int along = i + px.one + px.frameInset;
    const PixelRect r = horizontal ? PixelRect{along, px.frameInset, along + frame, px.frameInset + frame}
                                   : PixelRect{px.frameInset, along, px.frameInset + frame, along + frame};
    canvas.DrawEdge(r, t.options.Knopkader, border::Rect);
  }
}

}  // namespace

void PlaceBarWindow(Tovrek& t) { t.os.barWindows.Move(BarWindow::FrmTovrek, BarWindowBox(t)); }

void PaintBarBackground(Tovrek& t) {
  BarWindows& w = t.os.barWindows;
  const size_t bar = static_cast<size_t>(t.CurrentBar);
  if (bar < 1 || bar > kBarCount) return;
  w.Hide(BarWindow::LijnBalk);
  BarCanvas(t).Clear();
  w.Hide(BarWindow::PicIcoon);
  PlaceBarWindow(t);
  if (!t.options.BalkBitmap[bar].empty()) {
    t.geometry.BarPicture = LoadPictureFile(t, t.options.BalkBitmap[bar]);
    PaintBarBitmap(t);
  }
  if (!t.options.KnopBitmap[bar].empty())
    w.CanvasOf(BarWindow::PicIcoon).SetBackground(LoadPictureFile(t, t.options.KnopBitmap[bar]));
  if (t.options.Balkkader != 0) {
    const PixelBox box = BarWindowBox(t);
    DrawFrame(t.options.Balkkader, box.width, box.height, BarCanvas(t));
  }
}

void DrawBarButtons(Tovrek& t) {
  BarGeometry& g = t.geometry;
  if (g.BarEmpty) return;
  const int16_t first = g.FirstSlot;
  const int P = g.ButtonPitch / t.core.TwipsPerPixel;
  const int step = P + g.px.gap;
  const int k = t.items.BarSpacerCount[static_cast<size_t>(t.CurrentBar)];
  const int S = g.SpacerShrink;
  if (step > 0) {
    if (RunsBackward(t.CurrentBar)) {
      for (int i = (g.n - 1) * step - k * S; i >= -S; i -= step) DrawBarButton(t, i);
    } else {
      for (int i = 0; i <= (g.n - 1) * step + S - k * S; i += step) DrawBarButton(t, i);
    }
  }
  g.FirstSlot = first;
}

void DrawBarButton(Tovrek& t, int& i) {
  BarGeometry& g = t.geometry;
  const int barFirst = t.items.FirstSlot(t.CurrentBar);
  for (;;) {
    const int s = g.FirstSlot;
    if (s > t.items.SlotCount() || s > t.CurrentBar * t.items.Max() || s < 1) return;
    if (s != barFirst && t.items[s - 1].Spatie != 0) i += RunsBackward(t.CurrentBar) ? g.SpacerShrink : -g.SpacerShrink;
    SetButtonInterval(t, s, i);
    if (KeepsHighlight(t) && s == t.CurrentItem) {
      const int position = t.items.PositionInBar(s);
      MarkeerKnop(t, position, position, MarkeerActie::Draw);
    }
    ++g.FirstSlot;
    if (!t.items[s].Programma.empty()) break;
    if (t.bar.SlotMode != slot_mode::Off) return;  // an empty slot stays a blank position
  }
  PaintButton(t, g.FirstSlot - 1, i);
}

void PaintBarBitmap(Tovrek& t) {
  const Picture* picture = t.geometry.BarPicture.get();
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
  const size_t bar = static_cast<size_t>(t.CurrentBar);
  // The window's size; twips divided by twips are the same whole numbers.
  const PixelBox box = BarWindowBox(t);
  Canvas& canvas = BarCanvas(t);
  if (bar >= 1 && bar <= kBarCount && t.options.Tile[bar] == 1) {
    const int columns = box.width / picture->Width() + 1;
    const int rows = box.height / picture->Height() + 1;
    for (int c = 0; c <= columns; ++c)
      for (int row = 0; row <= rows; ++row) canvas.DrawPicture(*picture, c * picture->Width(), row * picture->Height());
    return;
  }
  canvas.DrawPictureStretched(*picture, 0, 0, box.width, box.height);
}

void DrawFrame(int edge, int width, int height, Canvas& canvas) {
  if (edge == 0) return;
  canvas.DrawEdge({0, 0, width, height}, edge, border::Rect);
}

bool PathMissing(Tovrek& t, const std::string& path) { return path.empty() || !t.os.files.Exists(path); }

}  // namespace tovrek
