#pragma once

namespace tovrek {

class Tovrek;

// Checks every item for missing files.
void CheckAllItems(Tovrek& t);

}  // namespace tovrek
