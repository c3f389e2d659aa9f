// Top-level windows, the bar window's own presence, and z-order,
// activation and transparency of any window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_ref.h"

namespace tovrek {

struct TopLevelWindow {
  std::string title;
  std::string className;
};

// What the full-screen test asks of a top-level window.
struct WindowFacts {
  bool ownProcess = false;      // made by this program (GetWindowThreadProcessId)
  bool desktopOrShell = false;  // the desktop, the shell's window or the desktop's "WorkerW"
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // GetWindowRect, in screen pixels
};

// Where SetWindowPos puts a window in the z-order. TopmostUnactivated
// leaves the activation alone, for a window that is made foreground on its
// own once it is on the screen.
enum class ZOrder { Topmost, NotTopmost, TopmostUnactivated };
enum class ThreadInput { Attach, Detach };

// Extended window styles, with Windows' values.
namespace ex_style {
inline constexpr uint32_t Layered = 0x00080000;  // WS_EX_LAYERED
}

class Windows {
 public:
  virtual ~Windows() = default;
  virtual std::vector<TopLevelWindow> TopLevel() = 0;
  // The class name of this program's own main window.
  virtual std::string MainWindowClass() = 0;
  // Closes the bar window and the windows it owns.
  virtual void DestroyMainWindows() = 0;

  // SetWindowPos(window, HWND_TOPMOST or HWND_NOTOPMOST, 0, 0, 0, 0,
  // SWP_NOMOVE | SWP_NOSIZE).
  virtual void SetZOrder(WindowRef window, ZOrder order) = 0;
  // GetAncestor(window, GA_ROOT): the top-level window a child belongs to;
  // a top-level window is its own.
  virtual WindowRef TopLevelOf(WindowRef window) = 0;
  virtual bool IsShown(WindowRef window) = 0;  // IsWindowVisible
  virtual WindowRef ForegroundWindow() = 0;
  // The facts of `window`; false when it is gone.
  virtual bool Facts(WindowRef window, WindowFacts& facts) = 0;
  virtual void SetForegroundWindow(WindowRef window) = 0;
  // SetFocus: the keys go to this shown window, given to it anew even when
  // the records say it has them already (it may have been given them while
  // hidden, which the window system could not do).
  virtual void RenewKeyboardFocus(WindowRef window) = 0;
  // GetWindowThreadProcessId: the thread that made the window.
  virtual uint32_t WindowThread(WindowRef window) = 0;
  virtual bool AttachThreadInput(uint32_t thread, uint32_t toThread, ThreadInput how) = 0;

  // GetWindowLongA / SetWindowLongA with GWL_EXSTYLE; 0 when it fails.
  virtual uint32_t ExtendedStyle(WindowRef window) = 0;
  virtual void SetExtendedStyle(WindowRef window, uint32_t style) = 0;
  // SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA); false where
  // the system has no layered windows.
  virtual bool SetLayeredAlpha(WindowRef window, uint8_t alpha) = 0;
  // EnableWindow: a disabled window takes no mouse or keyboard input.
  virtual void Enable(WindowRef window, bool enabled) = 0;
  // SetClassLongA(window, GCL_HCURSOR, cursor).
  virtual void SetClassCursor(WindowRef window, CursorRef cursor) = 0;
  // GetClassLongA(window, GCL_HCURSOR): the class's cursor now.
  virtual CursorRef ClassCursor(WindowRef window) = 0;
  // LoadCursorFromFileA: a cursor the caller owns; 0 when the file gives none.
  virtual CursorRef LoadCursorFile(const std::string& path) = 0;
  // DestroyCursor, for a cursor from LoadCursorFile.
  virtual void DestroyCursor(CursorRef cursor) = 0;
};

}  // namespace tovrek
