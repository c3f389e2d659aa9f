// The pointer and the keys.
#pragma once

#include "platform/input.h"

namespace tovrek {

class Win32Input : public Input {
 public:
  int16_t AsyncKeyState(int virtualKey) override;
  Point CursorPos() override;
  void SetCursorPos(Point p) override;
  void SendMouseEvent(int flags) override;
  void SendKeyEvent(int virtualKey, KeyMove move) override;
  void SetScreenPointer(CursorRef cursor) override;
  CursorRef ScreenPointer() override { return screenPointer_; }

 private:
  // Zero means the standard arrow, which SetScreenPointer loads in its place. The value is the
  // last one asked for, not a reading from Windows.
  CursorRef screenPointer_ = 0;
};

}  // namespace tovrek
