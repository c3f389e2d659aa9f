// A second program for the scenarios that check Tovrek never holds up the
// pointer of the desktop: a plain window at X, Y of W x H that writes a
// line "unix-ms x y" to LOG-FILE for each mouse move it gets, the time
// taken when the move reaches it. Ends when its window is closed or after
// 120 s.
//   pointer_log.exe LOG-FILE X Y W H
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* g_log = nullptr;

long long UnixMilliseconds() {
  FILETIME ft;
  ::GetSystemTimeAsFileTime(&ft);
  const unsigned long long since1601 = (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return static_cast<long long>(since1601 / 10000ULL) - 11644473600000LL;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_MOUSEMOVE) {
    if (FILE* f = std::fopen(g_log, "ab")) {
      std::fprintf(f, "%lld %d %d\n", UnixMilliseconds(), static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      std::fclose(f);
    }
    return 0;
  }
  if (message == WM_TIMER || message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcA(window, message, w, l);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) return 2;
  g_log = argv[1];
  WNDCLASSA c{};
  c.lpfnWndProc = Procedure;
  c.hInstance = ::GetModuleHandleA(nullptr);
  c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  c.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  c.lpszClassName = "E2EPointerLog";
  ::RegisterClassA(&c);
  HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW, c.lpszClassName, "Pointer log", WS_POPUP | WS_VISIBLE,
                                  std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                                  nullptr, nullptr, c.hInstance, nullptr);
  ::SetTimer(window, 1, 120000, nullptr);
  MSG m;
  while (::GetMessageA(&m, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&m);
    ::DispatchMessageA(&m);
  }
  return 0;
}
