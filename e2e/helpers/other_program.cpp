// Another program's window, for the scenarios that need one to be the
// active window: an ordinary captioned window of 320 x 200 at 640, 60,
// titled "Other program", brought to the foreground. It writes each
// character it is typed to the file given as its argument (if any), so a
// scenario can tell that keys went to it, and ends when its window is
// closed.
//   other_program.exe [KEYS-FILE]
#include <windows.h>

#include <cstdio>

namespace {

const char* g_keysFile = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CHAR && g_keysFile) {
    if (FILE* f = std::fopen(g_keysFile, "ab")) {
      std::fputc(static_cast<int>(w & 0xFF), f);
      std::fclose(f);
    }
    return 0;
  }
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcA(window, message, w, l);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_keysFile = argv[1];
  WNDCLASSA c{};
  c.lpfnWndProc = Procedure;
  c.hInstance = ::GetModuleHandleA(nullptr);
  c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  c.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  c.lpszClassName = "E2EOtherProgram";
  ::RegisterClassA(&c);
  HWND window = ::CreateWindowExA(0, c.lpszClassName, "Other program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 640, 60, 320,
                                  200, nullptr, nullptr, c.hInstance, nullptr);
  ::SetForegroundWindow(window);
  ::SetFocus(window);
  MSG m;
  while (::GetMessageA(&m, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&m);
    ::DispatchMessageA(&m);
  }
  return 0;
}
