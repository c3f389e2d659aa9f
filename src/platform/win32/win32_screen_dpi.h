// The monitors' DPI: GetDpiForMonitor where the system has it (Windows 8.1
// on), else the one DPI of the whole screen. Both monitor calls are looked
// up at run time, so that the program still starts where they are missing.
#pragma once

#include <windows.h>

#include "platform/screen_dpi.h"

namespace tovrek {

class Win32ScreenDpi : public ScreenDpi {
 public:
  int MonitorDpiAt(Point screen) override;
};

// The DPI of the monitor that holds most of the rectangle (a window's).
int MonitorDpiOf(const RECT& area);

// Declares the process aware of each monitor's DPI where the manifest's
// setting is not read: the newest call the system has, else the older
// ones. On systems without any of them nothing changes.
void DeclareDpiAwareness();

}  // namespace tovrek
