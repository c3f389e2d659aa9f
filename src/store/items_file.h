// The items file of a group: one item line per slot of the item table.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// Zetom 0: reads the whole items file into slots 1..SlotCount, sets the bar
// counters and TableEmpty, keeps the backup one good generation behind and
// recovers from an unreadable file. Zetom -1: parses `Regel` into the item
// clipboard (slot 0). Zetom n > 0: parses `Regel` into slot n. Only the
// whole-file read touches files.
void LeesTovrekini(Tovrek& t, int Zetom, const std::string& Regel);

// Appends the slot's line and CR LF to `out`, the content of a file being
// built (the items file, its repacked form, the saved-items file). A slot
// outside the table writes the line of a cleared item.
void WriteItemLine(const Tovrek& t, int slot, std::string& out);

// The content of an items file holding slots 1..SlotCount.
std::string ItemsFileContent(const Tovrek& t);

// Mode 0: writes slots 1..SlotCount to the items file (replacing it whole)
// and reads it back. Mode n > 0: appends slot n to the saved-items file
// unless that exact line is there already, and tells the user when it
// could not be kept.
void SaveItems(Tovrek& t, int mode);
// Appends the items of these slots to the saved-items file, each line only
// when the file does not hold it yet; the file is read and written once.
// Slots without a Tooltip are skipped. False when the file could not be
// read or written: nothing is kept, and the caller must not clear a slot.
bool SaveToSavedItems(Tovrek& t, const std::vector<int>& slots);
// Appends item lines to the saved-items file in the same way. False when
// the file could not be read or written: the lines are not kept. Nothing
// to add is a success without touching the file.
bool AppendSavedLines(Tovrek& t, const std::vector<std::string>& lines);
// Tells the user that items could not be kept: the saved-items file named.
void TellSavedItemsNotWritten(Tovrek& t);

// The saved-items file is held to this many lines. A list over it is cut
// once to its newest kSavedItemsKept lines, so that it grows again for a
// while before the next cut.
inline constexpr size_t kSavedItemsLimit = 1000;
inline constexpr size_t kSavedItemsKept = 906;
// The non-blank lines; of a list over the limit only the newest kept.
std::vector<std::string> KeepNewestSavedLines(const std::vector<std::string>& lines);

// Tells the user that the items could not be written: the items file
// named, each time; a folder where no items file could be made, once.
void TellItemsNotWritten(Tovrek& t);

}  // namespace tovrek
