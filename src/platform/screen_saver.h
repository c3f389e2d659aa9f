// The screen saver: whether one is switched on, and starting it now.
#pragma once

#include "platform/window_ref.h"

namespace tovrek {

class ScreenSaver {
 public:
  virtual ~ScreenSaver() = default;
  // SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE): false when none is
  // active or the question fails.
  virtual bool Active() = 0;
  // SendMessageA(owner, WM_SYSCOMMAND, SC_SCREENSAVE, 0).
  virtual void Start(WindowRef owner) = 0;
};

}  // namespace tovrek
