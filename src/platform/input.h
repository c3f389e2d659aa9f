// Cursor and keys.
#pragma once

#include <cstdint>

#include "platform/window_ref.h"

namespace tovrek {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Virtual-key codes, with Windows' values.
namespace vk {
inline constexpr int LButton = 0x01, RButton = 0x02, MButton = 0x04;
inline constexpr int Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12, Escape = 0x1B;
inline constexpr int Space = 0x20, End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr int Delete = 0x2E, LWin = 0x5B, RWin = 0x5C, F1 = 0x70;
}  // namespace vk

// mouse_event flags, with Windows' values.
namespace mouse_flag {
inline constexpr int LeftDown = 0x0002, LeftUp = 0x0004;
}

// Which way a synthetic key event moves the key.
enum class KeyMove { Down, Up };

// GetAsyncKeyState gives a value below -100 for a key that is held.
inline bool IsHeld(int16_t asyncState) { return asyncState < -100; }

class Input {
 public:
  virtual ~Input() = default;
  virtual int16_t AsyncKeyState(int virtualKey) = 0;
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point p) = 0;
  // mouse_event(flags, 0, 0, 0, 0): a synthetic button event at the pointer.
  virtual void SendMouseEvent(int flags) = 0;
  // keybd_event(key, 0, 0 or KEYEVENTF_KEYUP, 0): a synthetic key event.
  virtual void SendKeyEvent(int virtualKey, KeyMove move) = 0;
  // The pointer the program shows over all its windows while something is
  // dragged (SetCursor); 0 puts the default arrow back.
  virtual void SetScreenPointer(CursorRef cursor) = 0;
  virtual CursorRef ScreenPointer() = 0;  // 0: the default
};

// Whether the key or mouse button is held now.
inline bool KeyHeld(Input& input, int virtualKey) { return IsHeld(input.AsyncKeyState(virtualKey)); }

}  // namespace tovrek
