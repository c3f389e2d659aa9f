// Lists the windows of the Wine virtual desktop, one per line and
// tab-separated, so that a scenario can find a window by its class or
// title, read the text of a message box and click an entry of a list:
//   top    <hwnd> <process id> <visible 0/1> <left,top,right,bottom> <class> <title> <enabled 0/1>
//   child  <hwnd> <parent hwnd> <visible 0/1> <left,top,right,bottom> <class> <text>
//   item   <list hwnd> <index> <selected 0/1> <left,top,right,bottom> <text>
// Rectangles are in screen pixels, which inside a virtual desktop at the top
// left of the X screen are also X screen pixels. Line breaks and tabs inside
// a text are written as \r, \n and \t. The desktop is the one named by the
// environment variable TOVREK_DESKTOP, "Tovrek" when unset.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "window_text.h"

namespace {

std::string RectText(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
  return text;
}

std::string WindowRect(HWND window) {
  RECT r = {};
  ::GetWindowRect(window, &r);
  return RectText(r);
}

void ListItems(HWND list) {
  const LRESULT count = ::SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i >= 0 && i < count; ++i) {
    const WPARAM index = static_cast<WPARAM>(i);
    // Asked in UTF-16: Wine answers LB_GETTEXT across processes in UTF-16
    // even to the ANSI call, which would overrun an ANSI-sized buffer.
    const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, index, 0);
    std::wstring wide(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    if (length > 0) ::SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&wide[0]));
    char text[2048] = {};
    ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text, sizeof text - 1, nullptr, nullptr);
    RECT r = {};
    ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    ::MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const bool selected = ::SendMessageA(list, LB_GETSEL, index, 0) > 0;
    std::printf("item\t%p\t%ld\t%d\t%s\t%s\n", static_cast<void*>(list), static_cast<long>(i), selected ? 1 : 0,
                RectText(r).c_str(), Escaped(text).c_str());
  }
}

BOOL CALLBACK OnChild(HWND child, LPARAM parent) {
  const std::string kind = ClassOf(child);
  std::printf("child\t%p\t%p\t%d\t%s\t%s\t%s\n", static_cast<void*>(child), reinterpret_cast<void*>(parent),
              ::IsWindowVisible(child) ? 1 : 0, WindowRect(child).c_str(), kind.c_str(), Escaped(TextOf(child)).c_str());
  if (::lstrcmpiA(kind.c_str(), "ListBox") == 0) ListItems(child);
  return TRUE;
}

BOOL CALLBACK OnTop(HWND window, LPARAM) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char title[2048] = {};
  ::GetWindowTextA(window, title, sizeof title);
  std::printf("top\t%p\t%lu\t%d\t%s\t%s\t%s\t%d\n", static_cast<void*>(window), static_cast<unsigned long>(process),
              ::IsWindowVisible(window) ? 1 : 0, WindowRect(window).c_str(), ClassOf(window).c_str(),
              Escaped(title).c_str(), ::IsWindowEnabled(window) ? 1 : 0);
  ::EnumChildWindows(window, OnChild, reinterpret_cast<LPARAM>(window));
  return TRUE;
}

}  // namespace

int main() {
  ReadInScreenPixels();
  const char* name = std::getenv("TOVREK_DESKTOP");
  if (!name || !*name) name = "Tovrek";
  HDESK desktop = ::OpenDesktopA(name, 0, FALSE, GENERIC_ALL);
  if (!desktop) {
    std::fprintf(stderr, "list_windows: no desktop %s\n", name);
    return 1;
  }
  ::SetThreadDesktop(desktop);
  ::EnumWindows(OnTop, 0);
  std::fflush(stdout);
  return 0;
}
