// The tray icon's pair of pictures, chosen by TrayIcoon.
#pragma once

#include "platform/shell.h"

namespace tovrek {

struct TrayState {
  TrayImage active = TrayImage::Program;  // while the bar is on
  TrayImage inactive = TrayImage::A1;     // while BarInactive is 1
  // The buttons pressed on the icon and not yet released (mouse_button).
  int pressed = 0;
};

}  // namespace tovrek
