// Shared state flags of the bar.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/window_ref.h"

namespace tovrek {

// Values of SlotMode.
namespace slot_mode {
inline constexpr int Off = 0;
inline constexpr int Dialog = 1;    // a dialog edits or previews the bar: every slot keeps its place
inline constexpr int Keyboard = 2;  // one highlight made from the keyboard
}  // namespace slot_mode

inline constexpr WindowRef kPickCancelled = ~WindowRef{0};

// Values of MenuSwitchRequest.
namespace menu_switch {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t Named = 1;  // the menu named by the item's Parameters
inline constexpr uint8_t Base = 2;   // BasisMenu
}  // namespace menu_switch

// Values of DialogUsed.
namespace dialog_used {
inline constexpr int None = 0;
inline constexpr int Dialog = 1;       // a dialog or popup menu was opened
inline constexpr int ShellWindow = 2;  // the shell started a program or opened a window
}  // namespace dialog_used

struct BarState {
  bool Locked = false;
  int OLEDropMode = 1;  // 0 = drops refused
  bool BarShown = false;
  bool Dragging = false;
  int SlotMode = slot_mode::Off;
  // Left by NeemActie for its caller: 1 switch to the menu named by the
  // item's Parameters, 2 switch to the base menu, 0 nothing.
  uint8_t MenuSwitchRequest = 0;
  // What the next hide of the bar closes (dialog_used); a dialog also
  // starts the idle count then.
  int DialogUsed = 0;
  // 2: keep the bar for its hold time on the next poll tick; 1: pause
  // 0.1 s before the action that follows (set by the item context menu).
  uint8_t PauseAfterDialog = 0;
  bool ForcedBar = false;
  bool RedrawPending = false;

  bool CtrlDragHeld = false;  // Ctrl and the left button held, sampled by the poll tick
  bool Animating = false;     // the bar is being animated into view
  uint8_t HoverPosition = 0;        // button under the pointer, 1-based among the shown buttons
  uint8_t HighlightedPosition = 0;  // button highlighted now; 0 none
  float DwellStart = 0;             // hover-click clock, seconds since midnight; 0 not running
  float DwellNow = 0;
  bool KeyboardActive = false;      // keyboard navigation of the bar is under way
  bool DragCopy = false;            // the next button drag copies instead of moving
  bool WindowPickCancelled = false;  // the window pick of the command menu was cancelled
  bool BarDragging = false;          // a whole bar is being dragged
  int SourceBar = 0;                 // the bar a whole-bar drag started from

  // 1 while an item hot key launches its item: the launch code places its
  // popups at the pointer then.
  bool HotKeyLaunch = false;
  // The hot-key timer switched drops off for lock mode, and switches them
  // on again when the lock ends (a dialog's own setting is left alone).
  bool DropsOffForLock = false;
  bool HotKeyTickRunning = false;  // the hot-key tick may pause; it does not re-enter
  // The bar window and its highlight box were offered as drop targets, which
  // happens when the bar first comes on screen (nothing can be dropped on
  // a hidden bar, and the drop machinery is loaded only then).
  bool DropTargetsAsked = false;
  // The key codes ('0' to 'Z') that some item's hot key names, worked out
  // for the item table's version HotKeysInUseFor (0: not yet).
  std::bitset<91> HotKeysInUse;
  bool BareHotKeyInUse = false;  // some hot key has no modifier
  uint64_t HotKeysInUseFor = 0;

  // The window the window picker found under the pointer while the left
  // button was down; kPickCancelled after Escape.
  WindowRef PickedWindow = 0;
  // The window BringToFront brought up last.
  WindowRef LastFrontWindow = 0;
  // The bar window class's cursor at start, and the cursor loaded from
  // Muiswijzer (0 none).
  CursorRef SavedClassCursor = 0;
  CursorRef CustomCursor = 0;
};

}  // namespace tovrek
