#pragma once

namespace tovrek {

class Tovrek;

// After items of the bar changed: writes the items file (which reloads the
// table and recounts the bars), then lays out and shows the current bar
// again.
void EindeDragDrop(Tovrek& t);

}  // namespace tovrek
