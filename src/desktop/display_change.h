#pragma once

namespace tovrek {

class Tovrek;

// What a switch of colour depth that the program makes itself does with
// the options afterwards: they are read again, except at start-up, before
// any have been read.
enum class AfterDepthSwitch { ReadOptions, KeepOptions };

// Why a switch is made: a mode the user or an item chose, which may not show
// on the monitor, or a return to a mode that was in use before (the undo
// key, the mode an item or a crash left, the end of an item's own mode).
enum class SwitchReason { Choice, Return };

// Switches the display to `width` and `depth` (bits per pixel); a width of
// 0 takes both from the current item's Resolutie and Diepte. `depth` is in
// and out. Only a mode the adapter lists is asked for, and the mode is read
// back and asked for again when the display does not show it. A chosen
// mode is switched to only once the mode left is kept in "Scrncor.tvk"
// (else the user is told and nothing changes); the file stays while the
// undo window that opens is open (a switch while it is open closes it), so
// that a program ended inside the window has its switch undone at the next
// start. A return is not undone there: it removes the file.
void ChangeDisplayMode(Tovrek& t, int width, int& depth, AfterDepthSwitch after = AfterDepthSwitch::ReadOptions,
                       SwitchReason reason = SwitchReason::Choice);

// The undo window's timer: switches it on when off, off when on, and
// starts the window afresh.
void ToggleUndoWindow(Tovrek& t);

}  // namespace tovrek
