// A failure told to the user: an error box brought to the foreground, with
// the main poll timer off while it is open and as it was afterwards.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;

void ShowErrorBox(Tovrek& t, const std::string& text);

}  // namespace tovrek
