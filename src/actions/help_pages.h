#pragma once

#include <string>

#include "actions/help_topics.h"

namespace tovrek {

class Tovrek;

// Opens help page `page` ("001": Help\001.htm) at `anchor` ("#013", or
// empty) in the program associated with it; text 125 when that cannot be
// done.
void ShowHelp(Tovrek& t, const std::string& page, const std::string& anchor);
// The same for a topic of the program's table (help_topics.h).
void ShowHelp(Tovrek& t, const HelpTopic& topic);

}  // namespace tovrek
