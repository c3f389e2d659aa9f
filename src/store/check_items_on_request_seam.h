// Stand-in for the item check asked for from the command menu, which
// reports an empty result too.
#pragma once

namespace tovrek {

class Tovrek;

// CheckAllItems with CheckRequested set during the call.
void CheckItemsOnRequest(Tovrek& t);

}  // namespace tovrek
