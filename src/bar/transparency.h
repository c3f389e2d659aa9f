// Transparency of the bar and the tool-tip strip.
#pragma once

#include <cstdint>

#include "platform/window_ref.h"

namespace tovrek {

class Tovrek;

// alpha = 255 - Trans x 2.55: the product goes through its decimal text and
// back, so that 50 gives 127.5 (not 127.4999...), and the result is rounded
// with halves to even: 0 -> 255, 50 -> 128, 100 -> 0. Trans outside 0..100
// is taken as its nearest end.
uint8_t TransparencyAlpha(int Trans);

// Makes the window layered (WS_EX_LAYERED added to its extended style) and
// gives it the alpha. Where the system has no layered windows nothing
// changes but the style.
void SetTransparency(Tovrek& t, WindowRef window, uint8_t alpha);

// The bar window and the tool-tip strip take the transparency of Trans;
// called when the options are read.
void ApplyTransparency(Tovrek& t);

}  // namespace tovrek
