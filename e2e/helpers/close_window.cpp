// Closes a window the way a task manager does: finds the top-level window of
// the given class (and title, when given) and posts WM_CLOSE to it.
// Exit code 0 when the window was found, 1 when not, 2 on bad arguments.
// It looks on the Wine virtual desktop named by TOVREK_DESKTOP ("Tovrek").
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: close_window CLASS [TITLE]\n");
    return 2;
  }
  const char* name = std::getenv("TOVREK_DESKTOP");
  HDESK desktop = ::OpenDesktopA(name && *name ? name : "Tovrek", 0, FALSE, GENERIC_ALL);
  if (desktop) ::SetThreadDesktop(desktop);
  HWND window = ::FindWindowA(argv[1], argc == 3 ? argv[2] : nullptr);
  if (!window) {
    std::fprintf(stderr, "close_window: no window of class %s\n", argv[1]);
    return 1;
  }
  ::PostMessageA(window, WM_CLOSE, 0, 0);
  return 0;
}
