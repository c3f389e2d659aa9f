// Rewriting the items file when the number of items per bar changes, and
// the save step of the options dialog that decides which rewrite to make.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// What RepackItems does with an item that no longer fits on its bar.
inline constexpr int kRepackDrop = 0;       // dropped
inline constexpr int kRepackKeepSaved = 1;  // appended to the saved-items file
inline constexpr int kRepackCompact = -1;   // new == old: compact every bar, then read back

// Rewrites the items file for `newMax` items per bar from the table, which
// holds `oldMax` items per bar: each bar keeps its first items with a
// Tooltip, in order, padded with empty lines to `newMax`. With
// kRepackCompact the table is rebuilt and the items file read again.
void RepackItems(Tovrek& t, int oldMax, int newMax, int mode);

// Rewrites the items file for `newMax` > `oldMax` items per bar: every bar
// gets empty slots at its end; positions within bars do not change. The
// table grows so that the scratch slots of the larger table exist; the item
// clipboard (slot 0) is emptied.
void GrowItems(Tovrek& t, int oldMax, int newMax);

// The values of the options dialog that decide the save, taken from its
// controls by the dialog.
struct OptionsDialogSave {
  int slotCountAtOpen = 0;   // SlotCount when the dialog opened
  std::string newMax;        // the text of TxtMax
};

enum class SaveOutcome { Saved, Cancelled };

// First step of the dialog's save: compares the new Max with the current
// one and, for fewer items per bar, asks whether the items that no longer
// fit go to the saved-items file (Yes), are dropped (No) or nothing is saved
// (Cancel); for more items per bar the items file grows. On Saved the items
// file is already rewritten; the dialog then takes its settings and calls
// FinishOptionsSave.
SaveOutcome RewriteItemsForNewMax(Tovrek& t, const OptionsDialogSave& save);

}  // namespace tovrek
