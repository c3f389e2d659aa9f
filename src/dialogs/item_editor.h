// The item editor (FrmItemsWijzigen): opening it, and what drops onto it.
#pragma once

#include "platform/drop_targets.h"

namespace tovrek {

class Tovrek;

// Opens the item editor on CurrentItem, modally, with the bar shown in
// slot mode; lays out and shows the bar again (or opens the options
// dialog) when it closes.
void OpenItemEditor(Tovrek& t);

// Files or text dropped on the editor, or on the bar while it is open: in
// paste mode into the bar at CurrentItem, which the editor then shows.
void DropOnEditor(Tovrek& t, const DropData& data);

}  // namespace tovrek
