// The tray icon's pair of pictures, chosen by TrayIcoon.
#pragma once

#include "platform/shell.h"

namespace tovrek {

struct TrayState {
  TrayImage active = TrayImage::Program;  // while the bar is on
  TrayImage inactive = TrayImage::A1;     // while BarInactive is 1
};

}  // namespace tovrek
