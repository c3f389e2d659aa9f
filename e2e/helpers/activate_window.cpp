// Brings a window to the foreground, so that keys typed next reach it:
//   activate_window TITLE            the top-level window titled exactly TITLE
//   activate_window --class CLASS    the top-level window of class CLASS
// Exit code 0 when the window was found, 1 when not, 2 on bad arguments.
// It looks on the Wine virtual desktop named by TOVREK_DESKTOP ("Tovrek").
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const bool byClass = argc == 3 && std::strcmp(argv[1], "--class") == 0;
  if (argc != 2 && !byClass) {
    std::fprintf(stderr, "usage: activate_window TITLE | --class CLASS\n");
    return 2;
  }
  const char* name = std::getenv("TOVREK_DESKTOP");
  HDESK desktop = ::OpenDesktopA(name && *name ? name : "Tovrek", 0, FALSE, GENERIC_ALL);
  if (desktop) ::SetThreadDesktop(desktop);
  HWND window = byClass ? ::FindWindowA(argv[2], nullptr) : ::FindWindowA(nullptr, argv[1]);
  if (!window) {
    std::fprintf(stderr, "activate_window: no window %s\n", argv[argc - 1]);
    return 1;
  }
  ::SetForegroundWindow(window);
  return 0;
}
