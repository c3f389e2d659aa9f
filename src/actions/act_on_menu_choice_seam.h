// Stand-in for acting on an item, folder or playlist entry chosen inside
// one of the command menu's bar cascades, until menu choices are built.
#pragma once

namespace tovrek {

class Tovrek;

// Acts on entry `chosen` of the command menu, an entry above its skeleton.
void ActOnBarCascadeChoice(Tovrek& t, int chosen);

}  // namespace tovrek
