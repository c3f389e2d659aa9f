// A full-screen program, as a game or a slide show is: one black popup
// window exactly the size of the screen, brought to the foreground. It
// titles itself "Full screen" and ends when that window is closed.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcA(window, message, w, l);
}

}  // namespace

int main() {
  WNDCLASSA c{};
  c.lpfnWndProc = Procedure;
  c.hInstance = ::GetModuleHandleA(nullptr);
  c.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  c.lpszClassName = "E2EFullScreen";
  ::RegisterClassA(&c);
  HWND window = ::CreateWindowExA(0, c.lpszClassName, "Full screen", WS_POPUP | WS_VISIBLE, 0, 0,
                                  ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), nullptr,
                                  nullptr, c.hInstance, nullptr);
  ::SetForegroundWindow(window);
  MSG m;
  while (::GetMessageA(&m, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&m);
    ::DispatchMessageA(&m);
  }
  return 0;
}
