#include "bar/menu_switch.h"

namespace tovrek {

// Nothing to do until this subsystem is built.
void VerwisselMenu(Tovrek& t, const std::string& WelkMenu) { (void)t, (void)WelkMenu; }

}  // namespace tovrek
