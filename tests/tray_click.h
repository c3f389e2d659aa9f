// A click on the tray icon as the window system reports it: the press of
// the button, then the given release (or any other message on its own).
#pragma once

#include "bar/tray_icon.h"

namespace tovrek {

inline void ClickTrayIcon(Tovrek& t, int message) {
  if (message == kTrayLeftButtonUp) OnTrayIconMessage(t, kTrayLeftButtonDown);
  if (message == kTrayRightButtonUp) OnTrayIconMessage(t, kTrayRightButtonDown);
  OnTrayIconMessage(t, message);
}

}  // namespace tovrek
