// The tray icon: its picture and tool tip, and the mouse messages it sends.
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

// The icon's mouse messages, numbered as Windows numbers them.
inline constexpr int kTrayLeftButtonUp = 514;   // WM_LBUTTONUP
inline constexpr int kTrayRightButtonUp = 517;  // WM_RBUTTONUP

enum class TrayClick { None, Primary, Secondary };

// Which click a mouse message of the icon is: the left button is the
// primary one, unless Muisklik2 swaps the two. Other messages are none.
TrayClick TrayClickOf(const Tovrek& t, int mouseMessage);

// A mouse message of the tray icon. While the program is busy (the bar
// shown, a drag, the bar edited, a dialog open, the command menu asked for)
// nothing happens. Otherwise a primary click switches the bar on when it is
// inactive (poll timer on, active picture, idle count started again) and
// off when it is active.
void OnTrayIconMessage(Tovrek& t, int mouseMessage);

}  // namespace tovrek
