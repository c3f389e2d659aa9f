// Activating an item: what a click, key or hot key does with CurrentItem,
// and launching it through the shell.
#pragma once

namespace tovrek {

class Tovrek;

// The modifier codes NeemActie understands. Any other value with the left
// button launches like Plain.
namespace action_shift {
inline constexpr int DeleteBar = -2;     // empty the current bar, after a question
inline constexpr int Direct = -1;        // launch at once: the click handling is skipped
inline constexpr int Plain = 0;          // a plain click
inline constexpr int Delete = 1;         // Shift: delete the item, after a question
inline constexpr int ThenBaseMenu = 2;   // Ctrl: launch, then ask for the base menu
inline constexpr int Alt = 4;            // Alt: handled as the right button
inline constexpr int Properties = 6;     // Ctrl+Alt: the shell's properties sheet
}  // namespace action_shift

// LaunchItem's shift for one launch of a series: the poll timer is left off.
inline constexpr int kSeriesLaunch = 10;

// Decides what `button` (1 left, 2 right) with `shift` does with CurrentItem:
// launch it, show its properties, delete it, open the item editor, open its
// folder, or leave MenuSwitchRequest for the caller (1: the menu named by
// the item's Parameters, 2: the base menu). x and y, twips on the bar, only
// move the highlight.
void NeemActie(Tovrek& t, int button, int x, int y, int shift);

// Launches CurrentItem through the shell with its parameters, working folder
// and start mode; plays its sound, keeps the bar inactive while the program
// runs and switches the display mode for it when the item asks for that.
void LaunchItem(Tovrek& t, int shift);

}  // namespace tovrek
