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
};

}  // namespace tovrek
