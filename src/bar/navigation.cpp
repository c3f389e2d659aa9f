#include "bar/navigation.h"

#include "actions/item_menu.h"
#include "actions/launch.h"
#include "actions/popup_state.h"
#include "bar/bar_geometry.h"
#include "bar/bar_painting.h"
#include "bar/bar_show.h"
#include "bar/bar_swap.h"
#include "bar/button_drag.h"
#include "bar/highlight.h"
#include "bar/menu_switch.h"
#include "core/pump_pause.h"
#include "core/bars_monitor.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr double kPressPause = 0.1;                // seconds the pressed frame shows before the action
constexpr int kPressedEdge = edge::SunkenOuter;   // the frame of a pressed button

bool IsArrow(int key) { return key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down; }

// Left and Right do nothing on the vertical bars, Up and Down nothing on
// the horizontal ones.
bool AcrossBar(int bar, int key) {
  if (IsHorizontalBar(bar)) return key == vk::Up || key == vk::Down;
  return key == vk::Left || key == vk::Right;
}

// After this, Up and Right step forward in the bar's item order and Left
// and Down back: the arrow that points along the order always goes forward.
int AlongBar(int bar, int key) {
  if (bar == 3 || bar == 4) {
    if (key == vk::Down) return vk::Right;
    if (key == vk::Up) return vk::Down;
  }
  if (bar == 5 || bar == 6) {
    if (key == vk::Left) return vk::Up;
    if (key == vk::Right) return vk::Left;
  }
  return key;
}

// A point on the highlight box in twips on the bar window.
MouseEvent OnBar(Tovrek& t, MouseEvent e) {
  const PixelBox box = t.os.barWindows.Placement(BarWindow::PicIcoon);
  e.x += box.left * t.core.TwipsPerPixel;
  e.y += box.top * t.core.TwipsPerPixel;
  return e;
}

// A left press on the box, or Enter: the pressed frame, a short pause, then
// the action on CurrentItem.
void PressAndAct(Tovrek& t, int x, int y, int shift) {
  PumpPause(t, kPressPause);
  NeemActie(t, mouse_button::Left, x, y, shift);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  ApplyMenuSwitchRule(t);
}

// While Locked the bar only launches: a plain press, or Ctrl (launch, then
// the base menu). Deleting (Shift), the item editor (Alt) and the
// properties (Ctrl+Alt) are refused.
bool LockedRefuses(const Tovrek& t, int shift) {
  return t.bar.Locked && shift != action_shift::Plain && shift != action_shift::ThenBaseMenu;
}

// Tab moves on to the next bar with items (Shift+Tab back), wrapping round
// the eight; the poll loop shows it where the pointer lands.
void TabToBar(Tovrek& t, int shift) {
  t.os.barWindows.Hide(BarWindow::FrmTray);
  const int step = (shift & shift_mask::Shift) != 0 ? -1 : 1;
  int bar = t.CurrentBar;
  for (int tries = 0; tries < kBarCount; ++tries) {
    bar = (bar - 1 + step + kBarCount) % kBarCount + 1;
    if (t.items.BarItemCount[static_cast<size_t>(bar)] != 0) break;
  }
  t.CurrentBar = bar;
  JumpToBar(t);
  t.bar.ForcedBar = true;
  t.bar.BarShown = false;
}

void PressEnter(Tovrek& t, int shift) {
  if (shift == shift_mask::Alt) {
    if (!t.bar.Locked) ShowItemMenu(t);
    return;
  }
  if (LockedRefuses(t, shift)) return;
  DrawPressedFrame(t);
  t.os.barWindows.Hide(BarWindow::FrmTray);
  PressAndAct(t, 0, 0, shift);
}

// While a dialog shows the bar (the item editor), its buttons are for
// looking at: the dialog is modal, and the release that ends a drop on the
// bar reaches the box as well.
bool ShownByDialog(const Tovrek& t) { return t.bar.SlotMode == slot_mode::Dialog; }

}  // namespace

void DrawPressedFrame(Tovrek& t) {
  const int size = t.geometry.px.frame();
  DrawFrame(kPressedEdge, size, size, t.os.barWindows.CanvasOf(BarWindow::PicIcoon));
  t.os.barWindows.Refresh(BarWindow::PicIcoon);
}

void BarMouseMove(Tovrek& t, const MouseEvent& e) {
  BarState& b = t.bar;
  if (b.Animating || PopupMenuOpen(t)) return;
  ReleasePause(t);
  // The first real movement of the pointer ends keyboard navigation.
  if (b.KeyboardActive) {
    if (!(t.os.input.CursorPos() == t.poll.LastPointer)) b.KeyboardActive = false;
    return;
  }
  // A dialog is open: it comes back over the bar.
  if (t.options.Focus1 != 0 && !t.os.timers.IsOn(TimerId::Poll) && b.LastFrontWindow != 0)
    ForceForeground(t, b.LastFrontWindow);
  if ((e.button & mouse_button::Left) != 0) {
    if (t.drop.ButtonDrag) return DragButtonOver(t, e.x, e.y);
    if (!b.Locked) DragBarFromRim(t, e.x, e.y);
    return;
  }
  if (b.BarDragging && b.Dragging && t.CurrentBar != b.SourceBar) CompleteBarDrag(t);
  RestoreScreenPointer(t);
  b.BarDragging = false;
  MarkeerKnop(t, e.x, e.y, MarkeerActie::Draw);
}

void BarMouseUp(Tovrek& t, const MouseEvent& e) {
  if (e.button == mouse_button::Left && t.drop.ButtonDrag) return FinishButtonDrag(t);
  if (e.button == mouse_button::Left && t.bar.BarDragging) ReleaseBarDrag(t, e.x, e.y);
}

void BarKeyDown(Tovrek& t, int keyCode, int shift) {
  BarState& b = t.bar;
  if (keyCode == vk::Escape) {
    b.BarShown = false;
    MaakFrmTovrekSchoon(t);
    return;
  }
  // Once the keyboard has moved the highlight, the keys go on from the
  // highlighted button as they do on the box itself.
  if (b.KeyboardActive) return BoxKeyDown(t, keyCode, shift);
  if (IsArrow(keyCode)) {
    t.CurrentItem = (t.CurrentBar - 1) * t.items.Max();  // just before the bar's first slot
    b.HoverPosition = 0;
    return BoxKeyDown(t, keyCode, 0);
  }
  if (keyCode == vk::Tab) BoxKeyDown(t, keyCode, shift);
}

void BoxMouseDown(Tovrek& t, const MouseEvent& e) {
  BarState& b = t.bar;
  if (ShownByDialog(t)) return;
  if (e.button == mouse_button::Right) {
    if (!b.Locked) ShowItemMenu(t);
    return;
  }
  if (e.button != mouse_button::Left || t.geometry.BarEmpty || LockedRefuses(t, e.shift)) return;
  if (e.shift != shift_mask::Shift) DrawPressedFrame(t);
  if (b.Locked) {  // a locked bar launches on the press; its release does nothing
    const MouseEvent at = OnBar(t, e);
    PressAndAct(t, at.x, at.y, e.shift);
    return;
  }
  if (e.shift == shift_mask::Ctrl) b.DragCopy = true;
  t.drop.ButtonDrag = false;  // a drag whose release never came is over
}

// A release that ends a button drag is no click.
void BoxMouseUp(Tovrek& t, const MouseEvent& e) {
  if (e.button == mouse_button::Left && t.drop.ButtonDrag) return FinishButtonDrag(t);
  if (t.bar.Locked || t.geometry.BarEmpty || t.bar.Dragging || ShownByDialog(t)) return;
  const MouseEvent at = OnBar(t, e);
  NeemActie(t, at.button, at.x, at.y, at.shift);
  ApplyMenuSwitchRule(t);
}

void BoxKeyDown(Tovrek& t, int keyCode, int shift) {
  BarState& b = t.bar;
  if (t.geometry.BarEmpty) return;
  b.HighlightedPosition = 0;
  const int bar = t.CurrentBar;
  if (AcrossBar(bar, keyCode)) return;
  if (keyCode == vk::Escape) {
    b.BarShown = false;
    MaakFrmTovrekSchoon(t);
    return;
  }
  const int key = AlongBar(bar, keyCode);
  b.KeyboardActive = true;
  if (key == vk::Tab) {
    TabToBar(t, shift);
  } else if (key == vk::Return) {
    PressEnter(t, shift);
    if (shift == shift_mask::Alt) return;  // the item menu, and no more
  } else if (key == vk::Left || key == vk::Down) {
    StepHighlight(t, -1, t.items.Max() + 1, t.geometry.n + 1);
  } else if (key == vk::Up || key == vk::Right) {
    StepHighlight(t, +1, 0, 0);
  } else if (key == vk::Delete) {
    if (!b.Locked) NeemActie(t, mouse_button::Left, 0, 0, action_shift::Delete);
  }
  b.SlotMode = slot_mode::Off;
}

void StepHighlight(Tovrek& t, int delta, int wrapSlot, int wrapPosition) {
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > kBarCount) return;
  const int max = t.items.Max();
  int item = t.CurrentItem;
  int position = t.bar.HoverPosition;
  int wraps = 0;
  for (;;) {
    item += delta;
    // Off either end of the table the walk comes round within the bar;
    // that counts as a wrap too, so a bar without a button to stop on
    // leaves the highlight where it was.
    if (item > t.items.SlotCount()) {
      if (++wraps > 1) return;
      item = t.items.FirstSlot(bar);
      position = 0;
    } else if (item <= 0) {
      if (++wraps > 1) return;
      item = max;
      position = t.geometry.n + 1;
    }
    if (t.items.BarOfSlot(item) != bar) {
      if (++wraps > 1) return;
      item = (bar - 1) * max + wrapSlot;
      position = wrapPosition;
      continue;
    }
    const Item& slot = t.items[item];
    if (slot.Programma.empty()) continue;  // an empty slot is no position on the bar
    if (slot.Spatie == 0 && !slot.Tooltip.empty()) break;
    position += delta;  // a spacer, or a button without a caption: passed over
  }
  t.CurrentItem = item;
  t.bar.HoverPosition = static_cast<uint8_t>(position);
  t.bar.SlotMode = slot_mode::Keyboard;
  MarkeerKnop(t, position + delta, position + delta, MarkeerActie::Draw);
}

void JumpToBar(Tovrek& t) {
  const Point screen = ScreenSize(t);
  const int W = screen.x, H = screen.y;
  Point p;
  switch (t.CurrentBar) {
    case 1: p = {W / 4, 0}; break;
    case 2: p = {W / 4 * 3, 0}; break;
    case 3: p = {W, H / 4}; break;
    case 4: p = {W, H / 4 * 3}; break;
    case 5: p = {W / 4 * 3, H}; break;
    case 6: p = {W / 4, H}; break;
    case 7: p = {0, H / 4 * 3}; break;
    case 8: p = {0, H / 4}; break;
    default: return;
  }
  // An edge towards another monitor takes the pointer to its last pixel:
  // one further would be on the other monitor.
  const uint8_t inner = ScreenInnerEdges(t);
  if ((inner & monitor_edge::Right) != 0 && p.x == W) p.x = W - 1;
  if ((inner & monitor_edge::Bottom) != 0 && p.y == H) p.y = H - 1;
  const Point origin = ScreenOrigin(t);
  t.os.input.SetCursorPos({origin.x + p.x, origin.y + p.y});
}

void ApplyMenuSwitchRule(Tovrek& t) {
  if (t.bar.MenuSwitchRequest == menu_switch::Named)
    VerwisselMenu(t, Trim(t.items[t.CurrentItem].Parameters));
  else if (t.bar.MenuSwitchRequest == menu_switch::Base)
    VerwisselMenu(t, t.paths.BasisMenu);
}

}  // namespace tovrek
