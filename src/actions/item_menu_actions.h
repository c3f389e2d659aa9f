// What the entries of the item context menu do on the bar.
#pragma once

namespace tovrek {

class Tovrek;

// Whether the bar keeps its hold time after the entry.
enum class ItemMenuEnd { Pause, NoPause };

// Carries out an item_entry number for CurrentItem (None: the bar stays).
ItemMenuEnd CarryOutItemEntry(Tovrek& t, int entry);

}  // namespace tovrek
