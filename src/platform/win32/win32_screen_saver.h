// The screen saver.
#pragma once

#include "platform/screen_saver.h"

namespace tovrek {

// Active tells whether the saver is switched on in the settings, not whether it is running now.
class Win32ScreenSaver : public ScreenSaver {
 public:
  Win32ScreenSaver() = default;
  Win32ScreenSaver(const Win32ScreenSaver&) = delete;
  Win32ScreenSaver& operator=(const Win32ScreenSaver&) = delete;

  bool Active() override;
  void Start(WindowRef owner) override;
};

}  // namespace tovrek
