/*
 * Hands pointer and key requests to user32, and keeps the screen pointer last asked for so that it
 * can be read back.
 */
#include "platform/win32/win32_input.h"

#include <windows.h>

namespace tovrek {

int16_t Win32Input::AsyncKeyState(int virtualKey) { return static_cast<int16_t>(::GetAsyncKeyState(virtualKey)); }

// When the position cannot be read, a default Point comes back instead of an error.
Point Win32Input::CursorPos() {
  POINT p{};
  if (!::GetCursorPos(&p)) return {};
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

void Win32Input::SetCursorPos(Point p) { ::SetCursorPos(p.x, p.y); }

// The zero offsets carry no movement, so a button flag acts where the pointer already stands.
void Win32Input::SendMouseEvent(int flags) { ::mouse_event(static_cast<DWORD>(flags), 0, 0, 0, 0); }

void Win32Input::SendKeyEvent(int virtualKey, KeyMove move) {
  ::keybd_event(static_cast<BYTE>(virtualKey), 0, move == KeyMove::Up ? KEYEVENTF_KEYUP : 0, 0);
}

// The cursor is not owned here: it belongs to whoever loaded it.
void Win32Input::SetScreenPointer(CursorRef cursor) {
  screenPointer_ = cursor;
  ::SetCursor(cursor != 0 ? reinterpret_cast<HCURSOR>(cursor) : ::LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace tovrek
