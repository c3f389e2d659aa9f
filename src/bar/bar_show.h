// Showing and hiding the bar, bringing windows to the front, the pointer
// of the dialogs' controls and the window picker.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

// Modes of BringToFront.
namespace front_mode {
inline constexpr int Topmost = 0;   // topmost, then the foreground
inline constexpr int BarFirst = 1;  // the bar to the foreground first when the settings ask for it
}  // namespace front_mode

// Places, paints and shows the current bar laid out by WaardenForceFocus,
// animating it when it was hidden. A bar already shown only runs the hover
// click. A locked bar appears only with Shift, Ctrl and Alt held, which
// unlocks it for good.
void Zichtbaar(Tovrek& t);
// The part of Zichtbaar that shows the current bar as a bar, not as a
// popup menu: brought to the front, then shown fresh or hover-clicked.
void ShowAsBar(Tovrek& t);
// Hides the bar and everything that belongs to it; nothing while a dialog
// shows the bar (SlotMode), while the bar is shown or while dragging.
void MaakFrmTovrekSchoon(Tovrek& t);
// Hides one of the bar's windows when it is visible.
void HideIfVisible(Tovrek& t, BarWindow window);
// Nothing for a window that is not visible. Mode 0: topmost; mode 1: the
// bar first when Focus1 is set, the poll timer is off and the bar is
// visible. Then the window comes to the foreground and is remembered. The
// tool-tip strip, the highlight box and the splash are only put on top.
void BringToFront(Tovrek& t, WindowRef window, int mode);
// Makes the window the foreground window, attaching to the input of the
// foreground window's thread when that is another thread.
void ForceForeground(Tovrek& t, WindowRef window);

// The mouse pointer a control takes over the given window.
enum class ControlPointer {
  Default,       // the system's arrow: the class keeps the cursor it had at start
  Custom,        // the cursor loaded from Muiswijzer, now the window class's cursor
  ProgramIcon,   // no cursor was loaded: the program's own pointer of the highlight box
};
// Sets the window class's cursor as WindowsStandaardCursor and Muiswijzer
// ask, and says which pointer the control takes.
ControlPointer SetPointer(Tovrek& t, WindowRef window);

// The window picker's tick: the window under the pointer while the left
// button is down becomes the picked window; Escape cancels the pick.
void TimerOnTop(Tovrek& t);

}  // namespace tovrek
