// Acting on an entry chosen in a menu that lists bar items: the bar shown
// as a popup and the bar cascades of the command menu.
#pragma once

namespace tovrek {

class Tovrek;

// Acts on ChosenEntry (above 0): a bar item is launched as a click on it;
// an entry of a folder or playlist cascade is launched, played or offered
// in the shell's context menu.
void ActOnMenuChoice(Tovrek& t);

}  // namespace tovrek
