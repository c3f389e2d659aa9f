// The tray icon: its pictures and tool tip, and the mouse messages it sends.
#pragma once

#include <string>

#include "platform/shell.h"

namespace tovrek {

class Tovrek;

enum class TrayPicture { Active, Inactive };

// The tool tip: the program's name, the inactive note while BarInactive is
// 1, then the user and group on show.
std::string TrayTip(Tovrek& t);

// The pair of pictures of TrayIcoon (0 to 5); any other value keeps the
// pair as it is.
void SetTrayPictures(Tovrek& t);

// Sends `Waarde` (add, modify or delete) for the icon with the picture
// `Icoon` and the tool tip.
void ZetIcoon(Tovrek& t, TrayImage Icoon, TrayMessage Waarde);
// Shows the active or the inactive picture with the tool tip that goes with
// BarInactive. Nothing while the settings ask for no tray icon.
void ZetIcoon(Tovrek& t, TrayPicture picture);

// After the options are read: the icon is added at start-up, changed or
// re-added after a dialog or a menu switch, and removed while BalkIcoon asks
// for no icon.
void UpdateTrayIcon(Tovrek& t);

// The shell's task bar was made anew (Explorer restarted) and holds no icon
// of ours: it is added again, with the picture of the bar's state, unless
// the settings ask for no icon. The icon is then the only way back to a bar
// that is switched off.
void OnTaskbarCreated(Tovrek& t);

// The icon's mouse messages, numbered as Windows numbers them.
inline constexpr int kTrayLeftButtonDown = 513;   // WM_LBUTTONDOWN
inline constexpr int kTrayLeftButtonUp = 514;     // WM_LBUTTONUP
inline constexpr int kTrayRightButtonDown = 516;  // WM_RBUTTONDOWN
inline constexpr int kTrayRightButtonUp = 517;    // WM_RBUTTONUP

enum class TrayClick { None, Primary, Secondary };

// Which click a mouse message of the icon is: the left button is the
// primary one, unless Muisklik2 swaps the two. Other messages are none.
TrayClick TrayClickOf(const Tovrek& t, int mouseMessage);

// A mouse message of the tray icon. While the program is busy (the bar
// shown, a drag, the bar edited, a dialog open, the command menu asked for,
// an item being pasted or put in)
// only a secondary click counts: with a modal dialog up it brings that
// dialog to the front again. Otherwise a click with Shift, Ctrl or Alt held
// shuts down, restarts or logs off Windows; a primary click switches the
// bar off or back on (picture, poll timer, idle count); a secondary click
// asks for the command menu, unless the bar is off or locked.
void OnTrayIconMessage(Tovrek& t, int mouseMessage);

}  // namespace tovrek
