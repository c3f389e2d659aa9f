#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Switches to the menu (user "/" group) `WelkMenu`, after playing the
// switching item's sound.
void VerwisselMenu(Tovrek& t, const std::string& WelkMenu);

}  // namespace tovrek
