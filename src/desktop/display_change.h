#pragma once

namespace tovrek {

class Tovrek;

// What a switch of colour depth that the program makes itself does with
// the options afterwards: they are read again, except at start-up, before
// any have been read.
enum class AfterDepthSwitch { ReadOptions, KeepOptions };

// Switches the display to `width` and `depth` (bits per pixel); a width of
// 0 takes both from the current item's Resolutie and Diepte. `depth` is in
// and out. Only a mode the adapter lists is asked for. The mode left is
// kept in "Scrncor.tvk" and the undo window opens (a switch while it is
// open closes it).
void ChangeDisplayMode(Tovrek& t, int width, int& depth, AfterDepthSwitch after = AfterDepthSwitch::ReadOptions);

// The undo window's timer: switches it on when off, off when on, and
// starts the window afresh.
void ToggleUndoWindow(Tovrek& t);

}  // namespace tovrek
