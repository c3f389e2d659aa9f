// Hiding the desktop icons (the setting Focus2).
#pragma once

namespace tovrek {

class Tovrek;

// Writes the Explorer policy "NoDesktop" = Focus2 for the current user, then
// hides the desktop icons window when Focus2 is on and shows it otherwise.
void ApplyDesktopIcons(Tovrek& t);

}  // namespace tovrek
