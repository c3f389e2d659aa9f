// Showing a built popup at the bar, and the shell's context menu of an entry.
#include "actions/build_popup.h"
#include "bar/bar_geometry.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr uint8_t kNt4 = 2;  // OsKind

struct TwipsPoint {
  int left = 0;
  int top = 0;
};

// Beside the highlighted button, on the inner side of the bar.
TwipsPoint BesideButton(const Tovrek& t) {
  const int slot = t.CurrentItem;
  const int B = t.items.IsValidSlot(slot) && static_cast<size_t>(slot) < t.items.ButtonStart.size()
                    ? t.items.ButtonStart[static_cast<size_t>(slot)]
                    : 0;
  const int P = t.geometry.px.frameInset * t.core.TwipsPerPixel;
  const BarRectangle& r = t.geometry.BarRect;
  switch (t.CurrentBar) {
    case 1:
    case 2: return {B + P, r.Height};
    case 3:
    case 4: return {0, B + P};
    case 5:
    case 6: return {B + P, 0};
    case 7:
    case 8: return {r.Width, B + P};
    default: return {};
  }
}

}  // namespace

void ShowBarPopup(Tovrek& t) {
  PopupState& p = t.popup;
  if (!p.cP) return;
  // Cleared before the show, so that a nonzero value afterwards belongs to this menu.
  p.RightClickEntry = 0;
  const TwipsPoint at = BesideButton(t);
  if (t.core.OsKind == kNt4 || t.bar.HotKeyLaunch) {
    const Point pointer = t.os.input.CursorPos();
    p.ChosenEntry = p.cP->ShowPopupAbsolute(pointer.x, pointer.y, 0, true);
  } else {
    p.ChosenEntry = p.cP->ShowPopupMenu(at.left, at.top, 0, 0, 0, 0, true);
  }
  if (p.RightClickEntry != 0) {
    // After a right-click the entry last highlighted replaces the returned choice, and the pointer
    // goes back to where that click was made.
    p.ChosenEntry = p.cP->LastHighlighted();
    t.os.input.SetCursorPos(p.cP->RightClickPointer());
  }
}

bool ShellContextMenu(Tovrek& t, const std::string& path, Point at) {
  const WindowRef owner = t.os.barWindows.Ref(BarWindow::FrmTovrek);
  const std::string caption = t.items[t.items.RunSlot()].Tooltip;
  const ShellMenuChoice choice = t.os.menus.ShellContextMenu(path, caption, at, owner);
  t.bar.DialogUsed = dialog_used::ShellWindow;
  t.core.RestartStamp = 0;
  return choice == ShellMenuChoice::Extra;
}

}  // namespace tovrek
