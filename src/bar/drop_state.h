// The state of dragging onto the bar: a button dragged along the bars, and
// files or text dropped from other programs.
#pragma once

#include <cstdint>

namespace tovrek {

// Where the insertion line stands.
namespace insert_side {
inline constexpr int BeforeButton = 0;  // before the highlighted button
inline constexpr int BeforeFirst = -1;  // before the bar's first slot
inline constexpr int AfterLast = 1;     // after the bar's last slot
}  // namespace insert_side

// Values of PasteState.
namespace paste_state {
inline constexpr int Off = 0;
inline constexpr int Pasting = 10;  // a dialog or the item menu inserts an item
inline constexpr int BarWasFull = 20;
}  // namespace paste_state

// Values of ResolveShortcut (kept with the launch state, where the shortcut
// reader leaves it).
namespace resolve_shortcut {
inline constexpr int No = 0;
inline constexpr int Read = 1;  // the dropped file is a shortcut to be read
// 2 and 3: the shortcut reader could not read it; it is added as a file.
inline constexpr int Unreadable = 2;
}  // namespace resolve_shortcut

struct DropState {
  int DragSource = 0;       // the slot a button was dragged from
  bool ButtonDrag = false;  // a button drag holds the mouse until its release
  int InsertSide = insert_side::BeforeButton;
  int PasteState = paste_state::Off;
  int LastPlaced = 0;  // the slot that received the last dropped item; 0 none
  bool BarFull = false;
  bool DropFailed = false;
  bool FreeSlotFound = false;
  // The item menu made a new empty item: the editor opens on it with Save
  // enabled.
  bool EditorNewItem = false;
};

}  // namespace tovrek
