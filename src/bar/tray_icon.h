// The tray icon's picture and tool tip.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

enum class TrayPicture { Active, Inactive };

// The tool tip: the program's name, the inactive note while BarInactive is
// 1, then the user and group on show.
std::string TrayTip(Tovrek& t);

// Shows the active or the inactive picture with the tool tip that goes with
// BarInactive. Nothing while the settings ask for no tray icon.
void ZetIcoon(Tovrek& t, TrayPicture picture);

}  // namespace tovrek
