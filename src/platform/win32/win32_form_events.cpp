// A form window's procedure and the events it raises on the model.
#include "platform/win32/win32_form_window.h"

#include <commctrl.h>

#include "platform/win32/win32_screen.h"

namespace tovrek {

namespace {

// The control of the form that a window belongs to: itself, or the control
// it is part of (the edit field of a combo box).
HWND ControlOf(HWND form, HWND window) {
  while (window && ::GetParent(window) != form) window = ::GetParent(window);
  return window;
}

using Event = std::function<void()> Control::*;

// The model event of a control's notification, or null for none.
Event CommandEvent(ControlKind kind, int code) {
  switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: return code == BN_CLICKED ? &Control::onClick : nullptr;
    case ControlKind::TextBox: return code == EN_CHANGE ? &Control::onChange : nullptr;
    case ControlKind::ComboBox:
      return code == CBN_SELCHANGE    ? &Control::onClick
             : code == CBN_EDITCHANGE ? &Control::onChange
             : code == CBN_DBLCLK     ? &Control::onDblClick
                                      : nullptr;
    case ControlKind::ListBox:
      return code == LBN_SELCHANGE ? &Control::onClick : code == LBN_DBLCLK ? &Control::onDblClick : nullptr;
    case ControlKind::Label:
    case ControlKind::PictureBox:
      return code == STN_CLICKED ? &Control::onClick : code == STN_DBLCLK ? &Control::onDblClick : nullptr;
    case ControlKind::Frame:
    case ControlKind::ScrollBar:
    case ControlKind::TabStrip: return nullptr;
  }
  return nullptr;
}

bool IsFormWindow(HWND window) {
  char name[64] = {};
  return window && ::GetClassNameA(window, name, sizeof name) > 0 && ::lstrcmpiA(name, kFormWindowClass) == 0;
}

}  // namespace

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_.Reset(window);
  }
  auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  return self ? self->Handle(window, message, w, l) : ::DefWindowProcW(window, message, w, l);
}

// Over a control with a pointer of its own choosing: the form window's
// class cursor (the cursor chosen in the options, once it was set on the
// form) or one of the program's pointers.
bool FormWindow::OnSetCursor(HWND over, int hitTest) {
  if (hitTest != HTCLIENT || over == Window()) return false;
  HostedControl* c = Find(ControlOf(Window(), over));
  if (!c) return false;
  const Pointer pointer = c->Model().pointer;
  if (pointer == Pointer::Own) return false;
  const HCURSOR cursor = pointer == Pointer::FormClass
                             ? reinterpret_cast<HCURSOR>(::GetClassLongPtrA(Window(), GCLP_HCURSOR))
                             : (shared_.pointers ? shared_.pointers->Cursor(pointer) : nullptr);
  if (!cursor) return false;
  ::SetCursor(cursor);
  return true;
}

// The form's frame around its client area, when it asks for one.
LRESULT FormWindow::OnPaint(HWND window) {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(window, &paint);
  if (dc && form_.frameEdge != 0) {
    RECT area{};
    ::GetClientRect(window, &area);
    ::DrawEdge(dc, &area, static_cast<UINT>(form_.frameEdge), BF_RECT);
  }
  ::EndPaint(window, &paint);
  return 0;
}

// The form was moved to a monitor of another DPI, or that monitor's scaling
// changed: the new DPI in the low and high words, the proposed window
// rectangle behind the pointer (none when the message comes without one).
LRESULT FormWindow::OnDpiChanged(WPARAM w, LPARAM l) {
  const int x = LOWORD(w), y = HIWORD(w);
  if (x <= 0 || y <= 0) return 0;
  ApplyDpi(FormMetrics{x, y}, reinterpret_cast<const RECT*>(l));
  return 0;
}

LRESULT FormWindow::OnContextMenu() {
  BeginEvent();
  form_.ContextMenu();
  EndEvent();
  return 0;
}

LRESULT FormWindow::Handle(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND: return OnCommand(w, l);
    case WM_NOTIFY: return OnNotify(l);
    case WM_HSCROLL: return OnScroll(l, LOWORD(w));
    case WM_VSCROLL: return OnScroll(l, LOWORD(w));
    case WM_DRAWITEM: return OnDrawItem(l);
    case WM_ACTIVATE: return OnActivate(w, l);
    case WM_CLOSE: return OnClose();
    case WM_CONTEXTMENU: return OnContextMenu();
    case WM_PAINT: return OnPaint(window);
    case kDpiChangedMessage: return OnDpiChanged(w, l);
    case WM_SETCURSOR:
      if (OnSetCursor(reinterpret_cast<HWND>(w), LOWORD(l))) return TRUE;
      return ::DefWindowProcW(window, message, w, l);
    case WM_NEXTDLGCTL: return OnNextControl(w, l);
    case WM_NCDESTROY: return OnNcDestroy(window, w, l);
    default: return ::DefWindowProcW(window, message, w, l);
  }
}

// --- the steps around every handler -----------------------------------------

void FormWindow::BeginEvent() {
  ++busy_;
  Pull();
}

// After the handler: the model goes back to the controls, or the window
// goes when the form is done with it.
void FormWindow::EndEvent() {
  --busy_;
  if (!IsOpen()) return;
  if (Finished()) {
    if (showing_ == Showing::Modeless && busy_ == 0) Destroy();
    return;
  }
  Push();
}

void FormWindow::Raise(HostedControl& c, Event event) {
  if (pushing_ || !IsOpen()) return;
  BeginEvent();
  Control& model = c.Model();
  if (event == &Control::onClick && model.kind == ControlKind::OptionButton && model.value == 1)
    form_.SelectOption(model);
  const std::function<void()> handler = model.*event;  // a copy: the handler may replace itself
  if (handler) handler();
  EndEvent();
}

// --- messages -------------------------------------------------------------

LRESULT FormWindow::OnCommand(WPARAM w, LPARAM l) {
  HostedControl* c = Find(reinterpret_cast<HWND>(l));
  if (!c) {
    PressKeyButton(LOWORD(w));
    return 0;
  }
  const Event event = CommandEvent(c->Model().kind, HIWORD(w));
  if (event) Raise(*c, event);
  return 0;
}

LRESULT FormWindow::OnNotify(LPARAM l) {
  const auto* header = reinterpret_cast<const NMHDR*>(l);
  if (header->code != static_cast<UINT>(TCN_SELCHANGE)) return 0;
  HostedControl* c = Find(header->hwndFrom);
  if (c && c->Model().kind == ControlKind::TabStrip) Raise(*c, &Control::onClick);
  return 0;
}

LRESULT FormWindow::OnScroll(LPARAM l, int request) {
  HostedControl* c = Find(reinterpret_cast<HWND>(l));
  if (!c || c->Model().kind != ControlKind::ScrollBar || request == SB_ENDSCROLL) return 0;
  const int position = c->ScrolledPosition(request);
  if (position == c->CurrentScrollPosition()) return 0;
  c->SetScrollPosition(position);
  Raise(*c, &Control::onChange);
  return 0;
}

LRESULT FormWindow::OnDrawItem(LPARAM l) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
  ::FillRect(item->hDC, &item->rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  HostedControl* c = Find(item->hwndItem);
  if (c && shared_.painter && *shared_.painter)
    (*shared_.painter)(form_, c->Model(), item->hDC, item->rcItem, metrics_.dpiX);
  return TRUE;
}

// Activate is raised when the form is first shown and when it comes back
// from another form; a message box closing is no new activation.
LRESULT FormWindow::OnActivate(WPARAM w, LPARAM l) {
  if (LOWORD(w) == WA_INACTIVE) {
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(Window(), focus)) savedFocus_ = focus;
    return 0;
  }
  RestoreFocus();
  if (pushing_ || Finished() || (activated_ && !IsFormWindow(reinterpret_cast<HWND>(l)))) return 0;
  activated_ = true;
  BeginEvent();
  form_.Activate();
  EndEvent();
  return 0;
}

// The close box and Alt+F4.
LRESULT FormWindow::OnClose() {
  if (pushing_) return 0;
  BeginEvent();
  form_.QueryClose();
  EndEvent();
  return 0;
}

// The dialog manager's request to move the focus: to the given control, or
// to the next or previous Tab stop (a label's access key sends both).
LRESULT FormWindow::OnNextControl(WPARAM w, LPARAM l) {
  const HWND target = LOWORD(l) ? reinterpret_cast<HWND>(w) : ::GetNextDlgTabItem(Window(), ::GetFocus(), w != 0);
  if (!target || !::IsChild(Window(), target)) return 0;
  ::SetFocus(target);
  if (::SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) ::SendMessageW(target, EM_SETSEL, 0, -1);
  return 0;
}

LRESULT FormWindow::OnNcDestroy(HWND window, WPARAM w, LPARAM l) {
  for (const auto& c : controls_) c->Forget();
  ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  window_.Release();
  return ::DefWindowProcW(window, WM_NCDESTROY, w, l);
}

// --- keys -------------------------------------------------------------------

HostedControl* FormWindow::KeyButton(bool isDefault) const {
  for (const auto& c : controls_) {
    const Control& m = c->Model();
    if (m.kind == ControlKind::CommandButton && (isDefault ? m.isDefault : m.isCancel)) return c.get();
  }
  return nullptr;
}

// Enter presses the focused button, else the default one; Escape presses
// the cancel button. Only a button the user could click is pressed.
void FormWindow::PressKeyButton(int command) {
  if (command != IDOK && command != IDCANCEL) return;
  HostedControl* button = nullptr;
  if (command == IDOK) {
    HostedControl* focused = Find(ControlOf(Window(), ::GetFocus()));
    button = focused && focused->Model().kind == ControlKind::CommandButton ? focused : KeyButton(true);
  } else {
    button = KeyButton(false);
  }
  if (!button || !form_.ShownToUser(button->Model()) || !form_.UsableByUser(button->Model())) return;
  Raise(*button, &Control::onClick);
}

bool FormWindow::KeyDown(MSG& msg) {
  HostedControl* c = Find(ControlOf(Window(), msg.hwnd));
  if (!c || !c->Model().onKeyDown || pushing_) return false;
  int key = static_cast<int>(msg.wParam);
  BeginEvent();
  const auto handler = c->Model().onKeyDown;
  handler(key, ShiftMask());
  EndEvent();
  if (key == 0) return true;
  msg.wParam = static_cast<WPARAM>(key);
  return false;
}

// A click into a text box that selects its text on entry, while another
// control has the focus: the box takes the focus with its whole text
// selected, and the click goes no further (it would put the caret at the
// pointer instead). A click into the box that has the focus places the
// caret as usual.
bool FormWindow::EnterByClick(const MSG& msg) {
  HostedControl* c = Find(msg.hwnd);
  if (!c || pushing_ || ::GetFocus() == msg.hwnd || !::IsWindowEnabled(msg.hwnd)) return false;
  const Control& m = c->Model();
  if (m.kind != ControlKind::TextBox || !m.selectOnFocus) return false;
  ::SetFocus(msg.hwnd);
  ::SendMessageW(msg.hwnd, EM_SETSEL, 0, -1);
  return true;
}

bool FormWindow::PreTranslate(MSG& msg) {
  if (!Owns(msg.hwnd)) return false;
  if (TrackListDrag(msg)) return true;
  if (msg.message == WM_LBUTTONDOWN && EnterByClick(msg)) return true;
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && KeyDown(msg)) return true;
  if (!IsOpen()) return true;  // the key's handler closed the form
  return ::IsDialogMessageW(Window(), &msg) != FALSE;
}

}  // namespace tovrek
