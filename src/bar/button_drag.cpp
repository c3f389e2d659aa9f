/*
 * Carries one button from the highlight box to a place on a bar. Leaving the box starts the drag,
 * which copies the item to the drag slot and captures the mouse; moves then draw the insertion
 * line, and FinishButtonDrag drops that copy or cancels. ButtonDrag marks this kind of drag, while
 * Dragging is shared with whole-bar drags.
 */
#include "bar/button_drag.h"

#include "bar/bar_swap.h"
#include "bar/drag_drop_end.h"
#include "bar/drop_marker.h"
#include "bar/drop_on_bar.h"
#include "bar/splash.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr int kStartMargin = 2;  // twips from the box's border
constexpr int16_t kCopyWord = 113;
constexpr int16_t kMoveWord = 114;

// The word order of the caption follows the language.
std::string DragCaption(Tovrek& t, const std::string& tooltip, bool copying) {
  const std::string w = t.PaddedText(copying ? kCopyWord : kMoveWord);
  // The copy word is tested even for a move, as it serves to recognise the language; only there
  // does the word precede the tooltip.
  if (t.Text(kCopyWord) == "Copie de") return w + tooltip + " . . . ";
  return " " + tooltip + w + ". . . ";
}

void StartButtonDrag(Tovrek& t, int shift) {
  BarState& b = t.bar;
  BarWindows& w = t.os.barWindows;
  w.Hide(BarWindow::FrmTray);
  // Only Ctrl alone asks for a copy here; a DragCopy set beforehand stays in force.
  if (shift == shift_mask::Ctrl) b.DragCopy = true;
  Item& item = t.items[t.CurrentItem];
  // Done before the item is copied, so the drag slot gets the replaced tooltip too.
  if (item.Tooltip == t.Text(110)) item.Tooltip = t.Text(142);
  ShowSplash(t, DragCaption(t, item.Tooltip, b.DragCopy));
  t.items.CopyItem(t.CurrentItem, t.items.DragSlot());
  t.drop.DragSource = t.CurrentItem;
  t.drop.ButtonDrag = true;
  w.Capture(BarWindow::FrmTovrek);
  b.Dragging = true;
  w.Hide(BarWindow::PicIcoon);
}

}  // namespace

void DragButtonFromBox(Tovrek& t, const MouseEvent& e) {
  if (t.bar.Locked || t.geometry.BarEmpty || (e.button & mouse_button::Left) == 0) return;
  if (t.drop.ButtonDrag) {
    // The event's coordinates belong to the box, so the place on the bar is worked out from the
    // pointer instead.
    int x = 0, y = 0;
    if (PointerOverBar(t, x, y)) DragButtonOver(t, x, y);
    return;
  }
  if (t.bar.Dragging) return;
  const PixelBox box = t.os.barWindows.Placement(BarWindow::PicIcoon);
  const int T = t.core.TwipsPerPixel;
  const int width = box.width * T, height = box.height * T;
  const bool inside = e.x > kStartMargin && e.y > kStartMargin && e.x < width - kStartMargin &&
                      e.y < height - kStartMargin;
  // With a box 600 twips wide, x from 3 to 597 is inside; 2 or 598 starts the drag.
  if (!inside) StartButtonDrag(t, e.shift);
}

void DragButtonOver(Tovrek& t, int x, int y) {
  if (!t.drop.ButtonDrag || !t.os.barWindows.IsVisible(BarWindow::FrmTovrek)) return;
  t.bar.Dragging = true;
  ShowDropMarker(t, x, y);
}

bool PointerOverBar(Tovrek& t, int& x, int& y) {
  BarWindows& w = t.os.barWindows;
  if (!w.IsVisible(BarWindow::FrmTovrek)) return false;
  const PixelBox bar = w.Placement(BarWindow::FrmTovrek);
  const Point p = t.os.input.CursorPos();
  // On false, x and y keep their old values.
  if (p.x < bar.left || p.y < bar.top || p.x >= bar.left + bar.width || p.y >= bar.top + bar.height) return false;
  const int T = t.core.TwipsPerPixel;
  x = (p.x - bar.left) * T;
  y = (p.y - bar.top) * T;
  return true;
}

void AfterBarDrop(Tovrek& t) {
  EindeDragDrop(t);
  ShowBarFullMessage(t);
  // Set before the timer starts, so that its first tick already finds the request to hold the bar.
  t.bar.PauseAfterDialog = 2;
  StartPollTimer(t);
}

void FinishButtonDrag(Tovrek& t) {
  if (!t.drop.ButtonDrag) return;
  // Cleared first, so a second report of the same release returns above and cannot drop twice.
  t.drop.ButtonDrag = false;
  t.os.barWindows.ReleaseCapture();
  int x = 0, y = 0;
  if (!PointerOverBar(t, x, y)) return CancelDrag(t);
  t.bar.Dragging = true;
  // Moves the line to the release point, which may differ from the last move seen, before the
  // drop.
  ShowDropMarker(t, x, y);
  DropOnBar(t, nullptr, t.items.DragSlot());
  t.os.barWindows.Hide(BarWindow::LijnBalk);
  AfterBarDrop(t);
}

// Leaves ButtonDrag and the mouse capture alone; FinishButtonDrag has ended both before calling.
void CancelDrag(Tovrek& t) {
  t.bar.Dragging = false;
  t.bar.DragCopy = false;
  t.geometry.BarEmpty = false;
  CloseSplash(t);
  RestoreScreenPointer(t);
  t.os.barWindows.Hide(BarWindow::LijnBalk);
}

}  // namespace tovrek
