#pragma once

namespace tovrek {

class Tovrek;

// Lists the display modes the adapter offers.
void ListDisplayModes(Tovrek& t);

}  // namespace tovrek
