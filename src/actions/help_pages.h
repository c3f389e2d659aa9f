#pragma once

#include "actions/help_topics.h"

namespace tovrek {

class Tovrek;

// Opens the topic's page (Help\001.htm) at its anchor ("#013", or none) in
// the program associated with it; text 125 when that cannot be done.
void ShowHelp(Tovrek& t, const HelpTopic& topic);

}  // namespace tovrek
