#include "platform/win32/win32_menu_keyboard.h"

namespace tovrek {

namespace {

constexpr char kHolderClass[] = "TovrekMenuKeys";

bool RegisterHolderClass() {
  static const bool registered = [] {
    WNDCLASSA c{};
    c.lpfnWndProc = ::DefWindowProcA;
    c.hInstance = ::GetModuleHandleA(nullptr);
    c.lpszClassName = kHolderClass;
    return ::RegisterClassA(&c) != 0;
  }();
  return registered;
}

// Foreground and focus, also while another program's thread is in front:
// joined to that thread's input for the moment, as Windows allows.
void TakeForeground(HWND window) {
  const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
  const DWORD ownThread = ::GetCurrentThreadId();
  const bool join = foregroundThread != 0 && foregroundThread != ownThread;
  if (join) ::AttachThreadInput(foregroundThread, ownThread, TRUE);
  ::SetForegroundWindow(window);
  ::SetFocus(window);
  if (join) ::AttachThreadInput(foregroundThread, ownThread, FALSE);
}

// Shown first and made foreground after: a window made foreground while
// still hidden gets no focus under Wine.
HWND MakeHolder() {
  if (!RegisterHolderClass()) return nullptr;
  HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW, kHolderClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  if (!window) return nullptr;
  HRGN nothing = ::CreateRectRgn(0, 0, 0, 0);
  // The window owns the region once it is set.
  if (nothing && !::SetWindowRgn(window, nothing, FALSE)) ::DeleteObject(nothing);
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

}  // namespace

MenuKeyboardHolder::MenuKeyboardHolder(HWND owner) : owner_(owner) {
  if (::IsWindowVisible(owner)) {
    TakeForeground(owner);
    return;
  }
  holder_.Reset(MakeHolder());
  TakeForeground(holder_ ? holder_.Get() : owner);
}

// The owner in front before the holder goes, so that its going does not
// bring another program's window forward.
MenuKeyboardHolder::~MenuKeyboardHolder() {
  if (!holder_) return;
  if (::IsWindow(owner_)) TakeForeground(owner_);
}

}  // namespace tovrek
