// Says whether a top-level window stays on top of the others:
//   window_topmost TITLE     prints 1 (WS_EX_TOPMOST) or 0
// Exit code 0 when the window titled exactly TITLE was found, 1 when not,
// 2 on bad arguments. It looks on the Wine virtual desktop named by
// TOVREK_DESKTOP ("Tovrek").
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_topmost TITLE\n");
    return 2;
  }
  const char* name = std::getenv("TOVREK_DESKTOP");
  HDESK desktop = ::OpenDesktopA(name && *name ? name : "Tovrek", 0, FALSE, GENERIC_ALL);
  if (desktop) ::SetThreadDesktop(desktop);
  HWND window = ::FindWindowA(nullptr, argv[1]);
  if (!window) {
    std::fprintf(stderr, "window_topmost: no window %s\n", argv[1]);
    return 1;
  }
  const LONG style = ::GetWindowLongA(window, GWL_EXSTYLE);
  std::printf("%d\n", (style & WS_EX_TOPMOST) != 0 ? 1 : 0);
  return 0;
}
