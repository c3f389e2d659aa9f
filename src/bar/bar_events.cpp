#include "bar/bar_events.h"

#include "actions/popup_state.h"
#include "bar/button_drag.h"
#include "bar/highlight.h"
#include "bar/navigation.h"
#include "core/pump_pause.h"
#include "core/tovrek.h"

namespace tovrek {

// Handlers of the bar window. An event that has no work yet is simply
// taken.

// The pointer over the bar: the button under it is highlighted, or the bar
// is dragged by its rim.
void FrmTovrek_MouseMove(Tovrek& t, const MouseEvent& e) { BarMouseMove(t, e); }
void FrmTovrek_MouseDown(Tovrek& t, const MouseEvent& e) { (void)t, (void)e; }
void FrmTovrek_MouseUp(Tovrek& t, const MouseEvent& e) { BarMouseUp(t, e); }
void FrmTovrek_DblClick(Tovrek& t, const MouseEvent& e) { (void)t, (void)e; }
void FrmTovrek_KeyDown(Tovrek& t, int keyCode, int shift) { BarKeyDown(t, keyCode, shift); }
void FrmTovrek_KeyUp(Tovrek& t, int keyCode, int shift) { (void)t, (void)keyCode, (void)shift; }

// The pointer over the highlight box: the strip comes back if it was
// hidden. A move with the left button held belongs to button dragging.
void PicIcoon_MouseMove(Tovrek& t, const MouseEvent& e) {
  if (t.bar.Animating || PopupMenuOpen(t)) return;
  ReleasePause(t);
  if (e.button == 0 || t.bar.Locked || t.geometry.BarEmpty) return ShowStripAgain(t);
  DragButtonFromBox(t, e);
}
void PicIcoon_MouseDown(Tovrek& t, const MouseEvent& e) { BoxMouseDown(t, e); }
void PicIcoon_MouseUp(Tovrek& t, const MouseEvent& e) { BoxMouseUp(t, e); }
void PicIcoon_DblClick(Tovrek& t, const MouseEvent& e) { (void)t, (void)e; }
void PicIcoon_KeyDown(Tovrek& t, int keyCode, int shift) { BoxKeyDown(t, keyCode, shift); }
void PicIcoon_KeyUp(Tovrek& t, int keyCode, int shift) { (void)t, (void)keyCode, (void)shift; }

void DispatchBarMouse(Tovrek& t, BarWindow window, const MouseEvent& e) {
  const bool box = window == BarWindow::PicIcoon;
  if (!box && window != BarWindow::FrmTovrek) return;
  switch (e.action) {
    case MouseAction::Move: return box ? PicIcoon_MouseMove(t, e) : FrmTovrek_MouseMove(t, e);
    case MouseAction::Down: return box ? PicIcoon_MouseDown(t, e) : FrmTovrek_MouseDown(t, e);
    case MouseAction::Up: return box ? PicIcoon_MouseUp(t, e) : FrmTovrek_MouseUp(t, e);
    case MouseAction::DoubleClick: return box ? PicIcoon_DblClick(t, e) : FrmTovrek_DblClick(t, e);
  }
}

void DispatchBarKey(Tovrek& t, BarWindow window, KeyAction action, int keyCode, int shift) {
  const bool box = window == BarWindow::PicIcoon;
  if (!box && window != BarWindow::FrmTovrek) return;
  if (action == KeyAction::Down)
    return box ? PicIcoon_KeyDown(t, keyCode, shift) : FrmTovrek_KeyDown(t, keyCode, shift);
  return box ? PicIcoon_KeyUp(t, keyCode, shift) : FrmTovrek_KeyUp(t, keyCode, shift);
}

}  // namespace tovrek
