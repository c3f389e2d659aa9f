// The program's hidden main window: it owns the timers and hears the
// session ending and outside requests to close.
#pragma once

#include <windows.h>

namespace tovrek {

class Tovrek;
class Win32PointerWatch;
class Win32Timers;

// The single-instance test counts top-level windows of this class only.
inline constexpr const char* kMainWindowClass = "TovrekMain";
inline constexpr const char* kMainWindowTitle = "Tovrek";

// The notification-area icon's messages; lParam is the mouse message.
inline constexpr UINT kTrayMessage = WM_APP + 1;
// The pointer and key watch's: the pointer reached a zone or a modifier key
// moved while it was armed, or a hook was installed again or lost.
inline constexpr UINT kPointerWatchMessage = WM_APP + 2;

// What the window procedure reaches. The window exists before the program
// object does, so both links start empty and are set once built.
struct MainWindowLinks {
  Win32Timers* timers = nullptr;
  Win32PointerWatch* watch = nullptr;
  Tovrek* program = nullptr;
};

bool RegisterMainWindowClass(HINSTANCE instance);
// A hidden top-level window; null when it could not be made.
HWND CreateMainWindow(HINSTANCE instance, MainWindowLinks& links);

}  // namespace tovrek
