#pragma once

namespace tovrek {

class Tovrek;

// Reads the options, builds the item table and reads the items.
void LeesStartGegevens(Tovrek& t);

}  // namespace tovrek
