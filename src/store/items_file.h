#pragma once

#include <string>

namespace tovrek {

class Tovrek;

// Reads the items file into the table (Zetom 0), or parses one line into
// the item clipboard (Zetom -1).
void LeesTovrekini(Tovrek& t, int Zetom, const std::string& Regel);

}  // namespace tovrek
