// The program's own command menu.
#pragma once

namespace tovrek {

class Tovrek;

// Builds, shows and carries out the command menu at the pointer; clears
// CommandMenuRequest at the end.
void ShowCommandMenu(Tovrek& t);

}  // namespace tovrek
