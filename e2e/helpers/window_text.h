// What the window-listing helpers read of a window, the same way in each:
// its class, its text (asked with a timeout, so a hung window cannot hold
// the helper) and that text with its line ends and tabs written out.
#pragma once

#include <windows.h>

#include <string>

inline std::string ClassOf(HWND window) {
  char name[256] = {};
  ::GetClassNameA(window, name, sizeof name);
  return name;
}

inline std::string TextOf(HWND window) {
  char text[2048] = {};
  DWORD_PTR ignored = 0;
  ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000,
                        &ignored);
  text[sizeof text - 1] = '\0';
  return text;
}

inline std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// Reads windows in the screen's own pixels: a program that does not say it
// knows the screen's DPI is handed every rectangle scaled to 96 DPI, which
// at another scaling would not be where the pointer clicks. The call is
// looked up, as systems before Vista lack it.
inline void ReadInScreenPixels() {
  using SetAware = BOOL(WINAPI*)();
  const HMODULE user = ::GetModuleHandleA("user32.dll");
  const auto set = user ? reinterpret_cast<SetAware>(reinterpret_cast<void*>(::GetProcAddress(user, "SetProcessDPIAware")))
                        : nullptr;
  if (set) set();
}
