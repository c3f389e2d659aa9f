#include "actions/command_menu.h"

#include "core/tovrek.h"

namespace tovrek {

// The command menu is not built yet: the request is taken and nothing is
// shown.
void ShowCommandMenu(Tovrek& t) { t.poll.CommandMenuRequest = false; }

}  // namespace tovrek
