// The keys for a popup menu whose owner window is hidden. A menu takes the
// keys that reach its thread, and Wine hands them to the window system
// window that holds the input focus: a hidden window cannot hold it, so
// when another program's window was active the keys stay there and the
// menu gets none. While this lives, a window of the program's own that is
// on the screen but shows nothing (its window region is empty) is the
// foreground window and holds the focus; at its end the owner is the
// foreground window again, as a tracked menu leaves it.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace tovrek {

class MenuKeyboardHolder {
 public:
  explicit MenuKeyboardHolder(HWND owner);
  ~MenuKeyboardHolder();
  MenuKeyboardHolder(const MenuKeyboardHolder&) = delete;
  MenuKeyboardHolder& operator=(const MenuKeyboardHolder&) = delete;

 private:
  HWND owner_;
  UniqueWindow holder_;
};

}  // namespace tovrek
