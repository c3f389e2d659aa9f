// Rewriting the items file when the number of items per bar changes, and
// the save step of the options dialog that decides which rewrite to make.
#pragma once

#include <string>

#include "store/options.h"

namespace tovrek {

class Tovrek;

// What RepackItems does with an item that no longer fits on its bar.
inline constexpr int kRepackDrop = 0;       // dropped
inline constexpr int kRepackKeepSaved = 1;  // appended to the saved-items file
inline constexpr int kRepackCompact = -1;   // new == old: compact every bar, then read back

enum class RepackResult { Written, ItemsNotWritten, OverflowNotKept };

// Rewrites the items file for `newMax` items per bar from the table, which
// holds `oldMax` items per bar: each bar keeps its first items with a
// Tooltip, in order, padded with empty lines to `newMax`. With
// kRepackCompact the table is rebuilt and the items file read again.
// With kRepackKeepSaved nothing is rewritten unless the items that no
// longer fit are in the saved-items file first (else OverflowNotKept).
// When the file is not written the table is unchanged.
RepackResult RepackItems(Tovrek& t, int oldMax, int newMax, int mode);

// Rewrites the items file for `newMax` > `oldMax` items per bar: every bar
// gets empty slots at its end; positions within bars do not change. The
// table and the item clipboard are left as they are. False when the file
// could not be written.
bool GrowItems(Tovrek& t, int oldMax, int newMax);

// The start-up shortcut in the user's Windows start-up folder.
inline constexpr const char* kStartupShortcut = "Tovrek 5.1.lnk";

// What the options dialog hands over when its save button is pressed.
struct OptionsDialogSave {
  int slotCountAtOpen = 0;    // SlotCount when the dialog opened
  std::string maxText;        // the text of TxtMax
  Options settings;           // every setting as taken from the controls; Max is taken from maxText
  bool noStartWithWindows = false;  // ChkOpstarten ticked
  std::string startupArguments;     // the text of TxtParam
};

enum class SaveOutcome { Saved, Cancelled };

// The options dialog's save: for fewer items per bar asks (text 622 ...)
// whether the items that no longer fit go to the saved-items file (Yes), are
// dropped (No) or nothing is saved (Cancel); for more items per bar the
// items file grows. Then marks the tray icon for updating, takes the
// settings with their corrections, remakes the start-up shortcut, saves the
// options and reloads everything (LeesStartGegevens). When the items file
// cannot be rewritten the number of items per bar stays as it was and the
// user is told (text 170). The dialog refreshes
// its controls afterwards.
SaveOutcome SaveOptionsDialog(Tovrek& t, const OptionsDialogSave& save);

// The corrections applied to settings taken from the options dialog.
void CorrectDialogSettings(Options& o);

}  // namespace tovrek
