// Does to a program's tray icon what a restart of Explorer does: the icon
// (of the given window, number 0) is taken out of the task bar, and every
// top-level window is told "TaskbarCreated", as a new task bar tells them.
//   taskbar_restart.exe CLASS     the class of the icon's owner window
// Exit code 0 when the window was found, 1 when not, 2 on bad arguments.
// It looks on the Wine virtual desktop named by TOVREK_DESKTOP ("Tovrek").
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: taskbar_restart CLASS\n");
    return 2;
  }
  const char* name = std::getenv("TOVREK_DESKTOP");
  HDESK desktop = ::OpenDesktopA(name && *name ? name : "Tovrek", 0, FALSE, GENERIC_ALL);
  if (desktop) ::SetThreadDesktop(desktop);
  HWND owner = ::FindWindowA(argv[1], nullptr);
  if (!owner) {
    std::fprintf(stderr, "taskbar_restart: no window of class %s\n", argv[1]);
    return 1;
  }
  NOTIFYICONDATAA record{};
  record.cbSize = sizeof record;
  record.hWnd = owner;
  record.uID = 0;
  ::Shell_NotifyIconA(NIM_DELETE, &record);
  const UINT created = ::RegisterWindowMessageA("TaskbarCreated");
  DWORD_PTR result = 0;
  ::SendMessageTimeoutA(HWND_BROADCAST, created, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
  return 0;
}
