// A change of the number of items per bar touches two files that must
// agree: the items file, laid out in Max lines per bar, and the group
// options file that holds Max. No order of the two writes is safe on its
// own, so a small note beside them says that a change is under way; the
// next read decides from the items file which layout it holds.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// The note of the group: ItemsFile with ".ini" replaced by ".lay".
std::string LayoutChangeFile(const Tovrek& t);

// Notes a change from `oldMax` to `newMax` items per bar, before the items
// file is rewritten. False when the note cannot be written: the change must
// then not be made.
bool BeginLayoutChange(Tovrek& t, int oldMax, int newMax);

// Drops the note of a change that was not made.
void AbandonLayoutChange(Tovrek& t);

// After the group options file is read: when a change is noted, Max becomes
// the number the items file is laid out for (its lines are eight bars of
// the old or the new Max), the group options file is made to agree, and the
// note goes. A note that cannot be settled stays for the next read.
void SettleLayoutChange(Tovrek& t);

}  // namespace tovrek
