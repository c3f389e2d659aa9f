// Tells a form window that its monitor's DPI changed, as Windows does when
// the window moves to a monitor of another scaling: sends WM_DPICHANGED
// with the new DPI and no proposed rectangle (a pointer would not cross
// into the program's process). Usage:
//   send_dpi_changed TITLE DPI
// Exit code 0 when the form was found and answered, 1 when not, 2 on bad
// arguments. It looks on the Wine virtual desktop named by TOVREK_DESKTOP
// ("Tovrek" when unset).
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int dpi = argc == 3 ? std::atoi(argv[2]) : 0;
  if (dpi <= 0 || dpi > 0xFFFF) {
    std::fprintf(stderr, "usage: send_dpi_changed TITLE DPI\n");
    return 2;
  }
  const char* name = std::getenv("TOVREK_DESKTOP");
  HDESK desktop = ::OpenDesktopA(name && *name ? name : "Tovrek", 0, FALSE, GENERIC_ALL);
  if (desktop) ::SetThreadDesktop(desktop);
  HWND form = ::FindWindowA("TovrekForm", argv[1]);
  if (!form) {
    std::fprintf(stderr, "send_dpi_changed: no form %s\n", argv[1]);
    return 1;
  }
  constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED
  DWORD_PTR ignored = 0;
  const WPARAM both = MAKEWPARAM(dpi, dpi);
  return ::SendMessageTimeoutA(form, kDpiChanged, both, 0, SMTO_ABORTIFHUNG, 5000, &ignored) ? 0 : 1;
}
