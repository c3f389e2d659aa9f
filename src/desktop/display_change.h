#pragma once

namespace tovrek {

class Tovrek;

// Switches the display to `width` and `depth` (bits per pixel); a width of
// 0 takes both from the current item's Resolutie and Diepte. `depth` is in
// and out.
void ChangeDisplayMode(Tovrek& t, int width, int& depth);

}  // namespace tovrek
