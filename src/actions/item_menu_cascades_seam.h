// Stand-in for the item context menu's cascades until that menu is built:
// its music cascade, filled when it opens.
#pragma once

namespace tovrek {

class Tovrek;

void InitItemMenuCascade(Tovrek& t, int parent);

}  // namespace tovrek
