#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Opens help page `page` ("001") at `anchor` ("#013", or empty) in the
// program associated with it.
void ShowHelp(Tovrek& t, const std::string& page, const std::string& anchor);

}  // namespace tovrek
