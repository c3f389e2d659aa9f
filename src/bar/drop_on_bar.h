// Dropping onto the bar: a dragged button, files and web addresses from
// other programs, and the items that dialogs and the item menu insert.
#pragma once

#include "platform/drop_targets.h"

namespace tovrek {

class Tovrek;

// FreeSlotFound <- false; the first slot from `from` to `to` (by `step`,
// +1 or -1) whose Tooltip is empty becomes CurrentItem and FreeSlotFound
// <- true. Returns FreeSlotFound.
bool FindFreeSlot(Tovrek& t, int from, int to, int step);

// Inserts at the insertion line of the current bar, moving neighbours to
// the nearest free slot of the bar. `data` null: an internal drop of the
// item in `slot` (a dragged button, or PasteState set by a dialog).
// Only while Dragging is set or PasteState is not 0.
void DropOnBar(Tovrek& t, const DropData* data, int slot);

// Opens the place for one new item at the target and returns its slot, 0
// when the bar has no free slot. `target` is the drop's first target: 0
// for the first item of a drop, which computes it and leaves it there.
int OpenGap(Tovrek& t, int& target);

// Text 136 as information when the last drop found the bar full.
void ShowBarFullMessage(Tovrek& t);

}  // namespace tovrek
