#include "bar/bar_show.h"

#include "bar/bar_animation.h"
#include "bar/bar_as_menu.h"
#include "bar/bar_geometry.h"
#include "bar/bar_painting.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

// A locked bar stays hidden unless Shift, Ctrl and Alt are all held; then
// it is unlocked for good and the group settings are saved. True when the
// bar stays hidden.
bool StaysLocked(Tovrek& t) {
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > 8) return false;
  uint8_t& locked = t.options.BarLocked[static_cast<size_t>(bar)];
  const BarState& b = t.bar;
  if (locked != 1 || b.SlotMode != slot_mode::Off || b.ForcedBar || b.KeyboardActive || b.Dragging ||
      t.os.barWindows.IsVisible(BarWindow::FrmTovrek))
    return false;
  if (!KeyHeld(t.os.input, vk::Shift) || !KeyHeld(t.os.input, vk::Control) || !KeyHeld(t.os.input, vk::Menu)) return true;
  locked = 0;
  SaveOptions(t);
  return false;
}

// A bar with nothing to lay out is hidden. True when the bar was empty.
bool HiddenAsEmpty(Tovrek& t) {
  BarGeometry& g = t.geometry;
  if (g.BarLength != g.px.one * t.core.TwipsPerPixel - g.Gap) return false;
  HideIfVisible(t, BarWindow::FrmTovrek);
  HideIfVisible(t, BarWindow::PicIcoon);
  g.BarEmpty = false;
  return true;
}

// Whether a show may keep the image of the last one: not with a bar
// picture, which is read afresh from its file at each show, nor while a
// dialog keeps an item's highlight through the painting.
bool MayKeepPainting(const Tovrek& t) {
  const int bar = t.CurrentBar;
  if (bar < 1 || bar > 8 || !t.options.BalkBitmap[static_cast<size_t>(bar)].empty()) return false;
  return t.bar.SlotMode == slot_mode::Off && t.openDialogs[static_cast<size_t>(DialogKind::SavedItems)] == nullptr;
}

void ShowFresh(Tovrek& t) {
  BarWindows& w = t.os.barWindows;
  const bool wasVisible = w.IsVisible(BarWindow::FrmTovrek);
  t.bar.BarShown = true;
  t.bar.DwellStart = 0;
  const bool keep = MayKeepPainting(t);
  if (keep) t.keptPainting.Start(w.CanvasOf(BarWindow::FrmTovrek));
  PaintBarBackground(t);
  if (!t.geometry.BarEmpty) DrawBarButtons(t);
  if (keep) t.keptPainting.Finish(t.icons.Made());
  if (t.geometry.BarEmpty) {  // an empty bar laid out to take a drop
    w.Show(BarWindow::FrmTovrek);
    return;
  }
  // A style the options dialog does not offer shows the bar at once.
  if (!wasVisible && t.options.AnimatieAan != 0 && IsAnimationStyle(t.options.Animatie)) {
    AnimateCurrentBar(t);
    return;
  }
  w.Show(BarWindow::FrmTovrek);
  w.Refresh(BarWindow::FrmTovrek);
}

// Whether the hover click opens a menu for this item: a playlist menu
// switch (unless playlists are no cascades), or a folder (unless folders
// open in the file manager). A slot that cannot be tested counts as one.
bool OpensMenu(Tovrek& t, int slot) {
  if (!t.items.IsValidSlot(slot)) return true;
  const Item& item = t.items[slot];
  bool opens = false;
  if (t.options.PopupMenus2 == 0) {
    const std::string sound = Lower(item.Geluid);
    opens = item.Gebruiker != 0 && (sound.find(".qpl") != std::string::npos || sound.find(".m3u") != std::string::npos);
  }
  if (t.options.PopupMenus0 == 0 && t.os.files.IsFolder(item.Programma)) opens = true;
  return opens;
}

// The hover click: a button that opens a menu is clicked by itself once
// the pointer has rested on it for DwellDelay seconds.
void HoverClick(Tovrek& t) {
  BarState& b = t.bar;
  if (KeyHeld(t.os.input, vk::LButton)) return;
  if (b.HighlightedPosition == 0 || b.HighlightedPosition != b.HoverPosition || t.options.DwellClick != 1) {
    b.DwellStart = 0;
    return;
  }
  const float now = static_cast<float>(t.os.clock.SecondsSinceMidnight());
  if (b.DwellStart == 0) {
    b.DwellStart = now;
    return;
  }
  b.DwellNow = now;
  if (b.DwellNow - b.DwellStart <= t.options.DwellDelay) return;
  if (OpensMenu(t, t.CurrentItem)) t.os.input.SendMouseEvent(mouse_flag::LeftDown | mouse_flag::LeftUp);
  b.DwellStart = 0;
}

// The bar window and its highlight box become drop targets once.
void OfferDropTargets(Tovrek& t) {
  if (t.bar.DropTargetsAsked) return;
  t.bar.DropTargetsAsked = true;
  t.os.dropTargets.RegisterBar();
}

}  // namespace

void Zichtbaar(Tovrek& t) {
  BarState& b = t.bar;
  b.MenuSwitchRequest = 0;
  if (b.RedrawPending) {
    b.BarShown = false;
    b.RedrawPending = false;
  }
  if (StaysLocked(t) || HiddenAsEmpty(t)) return;
  if (!b.Dragging) HideIfVisible(t, BarWindow::LijnBalk);
  if (t.poll.BarAsMenu) {
    t.poll.BarAsMenu = false;
    HideIfVisible(t, BarWindow::FrmTray);
    HideIfVisible(t, BarWindow::PicIcoon);
    ShowBarAsMenu(t);
    return;
  }
  ShowAsBar(t);
}

void ShowAsBar(Tovrek& t) {
  const WindowRef bar = t.os.barWindows.Ref(BarWindow::FrmTovrek);
  // With the left button held, the bar may be coming up under a drag from
  // another program, at its first show or any later one.
  const bool underDrag = KeyHeld(t.os.input, vk::LButton);
  const bool wasVisible = t.os.barWindows.IsVisible(BarWindow::FrmTovrek);
  if (t.core.FirstShow) {
    // A window's first activation loads the input method's libraries, which
    // would hold up the first paint: the bar is made foreground once it is
    // on the screen, below. Under a drag it is activated here, as a drag
    // from another program takes only to a bar activated before its show.
    t.os.windows.SetZOrder(bar, underDrag ? ZOrder::Topmost : ZOrder::TopmostUnactivated);
    t.core.FirstShow = false;
  } else if (underDrag && !wasVisible) {
    t.os.windows.SetZOrder(bar, ZOrder::Topmost);
  }
  // The window system gives the keys only to a window on the screen: made
  // foreground while still hidden, the bar would take no keys, so a hidden
  // bar comes to the front once it is shown, not before (and not a round
  // trip to the window system sooner on its way to the screen).
  if (wasVisible) ForceForeground(t, bar);
  if (t.bar.BarShown) {
    HoverClick(t);
    return;
  }
  // A drag from another program that brings the bar up finds the target
  // window as soon as the bar is on the screen (and does not look again
  // while it stays over it): with the left button held, the bar takes drops
  // before it is shown. Otherwise the first show does not wait for the drop
  // machinery to load.
  if (underDrag) OfferDropTargets(t);
  ShowFresh(t);
  if (!wasVisible && t.os.barWindows.IsVisible(BarWindow::FrmTovrek)) {
    ForceForeground(t, bar);
    t.os.windows.RenewKeyboardFocus(bar);
    OfferDropTargets(t);
  }
}

void HideIfVisible(Tovrek& t, BarWindow window) {
  if (t.os.barWindows.IsVisible(window)) t.os.barWindows.Hide(window);
}

void MaakFrmTovrekSchoon(Tovrek& t) {
  const BarState& b = t.bar;
  if (b.SlotMode != slot_mode::Off || b.BarShown || b.Dragging) return;
  HideIfVisible(t, BarWindow::FrmTray);
  HideIfVisible(t, BarWindow::FrmTovrek);
  HideIfVisible(t, BarWindow::PicIcoon);
  HideIfVisible(t, BarWindow::LijnBalk);
}

namespace {

// The tool-tip strip, the highlight box and the splash only show things:
// made the foreground window they would take the keys from the question
// box or dialog that is open meanwhile.
bool TakesNoActivation(Tovrek& t, WindowRef window) {
  BarWindows& b = t.os.barWindows;
  return window == b.Ref(BarWindow::FrmTray) || window == b.Ref(BarWindow::PicIcoon) ||
         window == b.Ref(BarWindow::FrmStartLogo);
}

}  // namespace

void BringToFront(Tovrek& t, WindowRef window, int mode) {
  Windows& w = t.os.windows;
  if (!w.IsShown(window)) return;
  if (TakesNoActivation(t, window)) {
    w.SetZOrder(window, ZOrder::TopmostUnactivated);
    return;
  }
  if (mode == front_mode::Topmost) {
    w.SetZOrder(window, ZOrder::Topmost);
  } else if (mode == front_mode::BarFirst) {
    if (t.options.Focus1 != 0 && !t.os.timers.IsOn(TimerId::Poll) && t.os.barWindows.IsVisible(BarWindow::FrmTovrek))
      ForceForeground(t, t.os.barWindows.Ref(BarWindow::FrmTovrek));
  }
  ForceForeground(t, window);
  t.bar.LastFrontWindow = window;
}

void ForceForeground(Tovrek& t, WindowRef window) {
  Windows& w = t.os.windows;
  const WindowRef foreground = w.ForegroundWindow();
  if (foreground == window) return;
  const uint32_t foregroundThread = w.WindowThread(foreground);
  const uint32_t windowThread = w.WindowThread(window);
  if (foregroundThread == windowThread) {
    w.SetForegroundWindow(window);
    return;
  }
  w.AttachThreadInput(foregroundThread, windowThread, ThreadInput::Attach);
  w.SetForegroundWindow(window);
  w.AttachThreadInput(foregroundThread, windowThread, ThreadInput::Detach);
}

ControlPointer SetPointer(Tovrek& t, WindowRef window) {
  if (t.options.WindowsStandaardCursor != 0) {
    t.os.windows.SetClassCursor(window, t.bar.SavedClassCursor);
    return ControlPointer::Default;
  }
  if (t.bar.CustomCursor == 0) return ControlPointer::ProgramIcon;
  t.os.windows.SetClassCursor(window, t.bar.CustomCursor);
  return ControlPointer::Custom;
}

void TimerOnTop(Tovrek& t) {
  if (KeyHeld(t.os.input, vk::LButton)) t.bar.PickedWindow = t.os.barWindows.WindowFromPoint(t.os.input.CursorPos());
  if (KeyHeld(t.os.input, vk::Escape)) {
    t.bar.PickedWindow = kPickCancelled;
    t.bar.WindowPickCancelled = true;
  }
}

}  // namespace tovrek
