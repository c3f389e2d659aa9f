// Files and text dragged from other programs over the bar or the item
// editor (the handlers of the OLE drop targets).
#pragma once

#include "platform/drop_targets.h"

namespace tovrek {

class Tovrek;

// Over the bar: the insertion line follows; while the item editor is open
// it comes to the front instead. DropEffect::None while drops are refused.
DropEffect OleDragOver(Tovrek& t, DropZone zone, Point screen, int shift);
void OleDragLeave(Tovrek& t, DropZone zone);
// The drop: onto the bar at the line, or into the item editor while it is
// open. The drop itself counts as a drag under way, as the poll tick may
// have seen the button come up first.
void OleDragDrop(Tovrek& t, DropZone zone, const DropData& data, Point screen, int shift);

}  // namespace tovrek
