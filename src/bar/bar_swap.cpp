/*
 * Lets a whole bar be picked up by its rim and exchanged with the bar it is let go over.
 * DragBarFromRim starts the drag and notes SourceBar; ReleaseBarDrag judges the release point and
 * hands a real move to CompleteBarDrag, which swaps items and names through SwapBars before
 * saving. CurrentBar must be the target bar by then.
 */
#include "bar/bar_swap.h"

#include <utility>

#include "bar/drag_drop_end.h"
#include "bar/splash.h"
#include "core/tovrek.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr int16_t kDragWord = 114;  // the word after the dragged bar's name in the splash
constexpr int kSwapAreaGap = 10;    // the temporary area starts this far after the last bar slot
constexpr int kScratchSlots = 8;

// The edge a bar lies on: 0 top, 1 right, 2 bottom, 3 left.
int EdgeOf(int bar) { return (bar - 1) / 2; }

// Bars 1 and 5 lie on edges 0 and 2, so they are opposite; bars 1 and 3 lie on edges 0 and 1 and
// are not.
bool OnOppositeEdges(int a, int b) {
  const int d = EdgeOf(a) - EdgeOf(b);
  return d == 2 || d == -2;
}

enum class Order { Kept, Reversed };

void CopyBar(ItemTable& items, int from, int to, Order order) {
  const int max = items.Max();
  for (int k = 0; k < max; ++k) items.CopyItem(from + k, to + (order == Order::Reversed ? max - 1 - k : k));
}

bool IsBar(int bar) { return bar >= 1 && bar <= kBarCount; }

}  // namespace

bool InBarRim(Tovrek& t, int x, int y) {
  const PixelBox bar = t.os.barWindows.Placement(BarWindow::FrmTovrek);
  const double tpp = t.core.TwipsPerPixel;
  const double P = t.geometry.ButtonPitch;
  const double width = bar.width * tpp, height = bar.height * tpp;
  // The rim is wider at the far sides: with a pitch of 600 twips it is 20 twips at the left and
  // top, 100 at the right and bottom.
  return x < P / 30 || x > width - P / 6 || y < P / 30 || y > height - P / 6;
}

void DragBarFromRim(Tovrek& t, int x, int y) {
  BarState& b = t.bar;
  // Further moves of a running drag stop here, so SourceBar keeps the bar the drag began on.
  if (!InBarRim(t, x, y) || b.Dragging || !IsBar(t.CurrentBar)) return;
  t.os.input.SetScreenPointer(b.CustomCursor);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  t.os.barWindows.Hide(BarWindow::PicIcoon);
  b.BarDragging = true;
  b.Dragging = true;
  ShowSplash(t, " " + t.options.BarName[static_cast<size_t>(t.CurrentBar)] + t.PaddedText(kDragWord) + ". . . ");
  b.SourceBar = t.CurrentBar;
}

void SwapBars(Tovrek& t, int a, int b) {
  if (!IsBar(a) || !IsBar(b) || a == b) return;
  ItemTable& items = t.items;
  const int slotCount = items.SlotCount();
  const int area = slotCount + kSwapAreaGap;
  const Order order = OnOppositeEdges(a, b) ? Order::Reversed : Order::Kept;
  items.Resize(area + items.Max());
  CopyBar(items, items.FirstSlot(a), area, order);
  CopyBar(items, items.FirstSlot(b), items.FirstSlot(a), order);
  // Both bars were already turned round once in the two copies above; reversing here too would
  // undo it for bar b.
  CopyBar(items, area, items.FirstSlot(b), Order::Kept);
  items.Resize(slotCount + kScratchSlots + 1);
  std::swap(t.options.BarName[static_cast<size_t>(a)], t.options.BarName[static_cast<size_t>(b)]);
}

void CompleteBarDrag(Tovrek& t) {
  BarState& b = t.bar;
  if (!IsBar(b.SourceBar) || !IsBar(t.CurrentBar) || b.SourceBar == t.CurrentBar) {
    b.Dragging = false;
    CloseSplash(t);
    return;
  }
  SwapBars(t, b.SourceBar, t.CurrentBar);
  // Makes Zichtbaar drop BarShown, so the bar is painted afresh with its new items.
  b.RedrawPending = true;
  t.geometry.BarEmpty = false;
  b.Dragging = false;
  SaveOptions(t);  // the bar names
  EindeDragDrop(t);
}

void ReleaseBarDrag(Tovrek& t, int x, int y) {
  BarState& b = t.bar;
  const PixelBox bar = t.os.barWindows.Placement(BarWindow::FrmTovrek);
  const int tpp = t.core.TwipsPerPixel;
  // The far bounds are exclusive: 100 pixels at 15 twips accept x up to 1499.
  const bool overBar = t.os.barWindows.IsVisible(BarWindow::FrmTovrek) && x >= 0 && y >= 0 &&
                       x < bar.width * tpp && y < bar.height * tpp;
  if (overBar && t.CurrentBar != b.SourceBar) {
    CompleteBarDrag(t);
  } else {  // let go over its own bar or beside every bar: nothing changes
    b.Dragging = false;
    CloseSplash(t);
  }
  RestoreScreenPointer(t);
  b.BarDragging = false;
}

void RestoreScreenPointer(Tovrek& t) {
  if (t.os.input.ScreenPointer() != 0) t.os.input.SetScreenPointer(0);
}

}  // namespace tovrek
