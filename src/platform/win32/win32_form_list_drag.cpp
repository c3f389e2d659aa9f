// Dragging the selected entries of a list box onto another control of the
// same form. The press on a selected entry is held back from the list, so
// that it keeps its selection; a press that never moves far is handed to
// the list after all, as the click it was.
#include "platform/win32/win32_form_window.h"

#include <cstdlib>

namespace tovrek {

bool FormWindow::TrackListDrag(const MSG& msg) {
  switch (msg.message) {
    case WM_LBUTTONDOWN: return StartListDrag(msg);
    case WM_MOUSEMOVE:
      if (!dragFrom_ || LostListDrag()) return false;
      if (std::abs(msg.pt.x - dragStart_.x) > ::GetSystemMetrics(SM_CXDRAG) ||
          std::abs(msg.pt.y - dragStart_.y) > ::GetSystemMetrics(SM_CYDRAG))
        dragMoved_ = true;
      return true;
    case WM_LBUTTONUP:
      if (!dragFrom_ || LostListDrag()) return false;
      EndListDrag(msg);
      return true;
    default: return false;
  }
}

// A drag whose list lost the capture (another window took it, a box came
// up) ends there: the form's moves and releases are its own again.
bool FormWindow::LostListDrag() {
  if (::GetCapture() == dragFrom_->Window()) return false;
  dragFrom_ = nullptr;
  return true;
}

// Only a plain press on an entry that is selected already starts a drag; a
// press with Shift or Ctrl, or beside the selection, selects as usual.
bool FormWindow::StartListDrag(const MSG& msg) {
  HostedControl* c = Find(msg.hwnd);
  if (!c || pushing_ || dragFrom_ || !c->Model().dragSource || !::IsWindowEnabled(msg.hwnd)) return false;
  if (msg.wParam & (MK_SHIFT | MK_CONTROL)) return false;
  const LRESULT hit = ::SendMessageA(msg.hwnd, LB_ITEMFROMPOINT, 0, msg.lParam);
  if (HIWORD(hit) != 0 || ::SendMessageA(msg.hwnd, LB_GETSEL, LOWORD(hit), 0) <= 0) return false;
  dragFrom_ = c;
  dragPress_ = msg.lParam;
  dragStart_ = msg.pt;
  dragMoved_ = false;
  ::SetFocus(msg.hwnd);
  ::SetCapture(msg.hwnd);
  return true;
}

void FormWindow::EndListDrag(const MSG& msg) {
  HostedControl* from = dragFrom_;
  dragFrom_ = nullptr;
  if (::GetCapture() == from->Window()) ::ReleaseCapture();
  if (!dragMoved_) {
    ::SendMessageA(from->Window(), WM_LBUTTONDOWN, MK_LBUTTON, dragPress_);
    ::SendMessageA(from->Window(), WM_LBUTTONUP, 0, dragPress_);
    return;
  }
  HostedControl* target = Find(::WindowFromPoint(msg.pt));
  if (!target || target == from || !target->Model().onDragDrop || !IsOpen()) return;
  BeginEvent();
  const std::function<void(Control&)> handler = target->Model().onDragDrop;
  handler(from->Model());
  EndEvent();
}

}  // namespace tovrek
