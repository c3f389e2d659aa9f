// Painting the bar: background picture, outer frame, each button's icon
// and frame, into the bar window's persistent image.
#pragma once

#include <string>

namespace tovrek {

class Tovrek;
class Canvas;

// Moves the bar window to BarRect (negative values made 0).
void PlaceBarWindow(Tovrek& t);
// The first part of a paint: hides the insertion line and the highlight
// box, clears the image, places the window, paints the bar picture, gives
// the highlight box its picture and draws the outer frame.
void PaintBarBackground(Tovrek& t);
// The buttons of the current bar, from its first slot; FirstSlot is the
// same afterwards.
void DrawBarButtons(Tovrek& t);
// The next non-empty item at `offset` pixels along the bar. A spacer just
// before the button moves the offset, and the caller goes on from there.
void DrawBarButton(Tovrek& t, int& offset);
// The bar picture, tiled or stretched over the bar.
void PaintBarBitmap(Tovrek& t);
// DrawEdge(rect(0, 0, w, h), edge, BF_RECT) in pixels; edge 0 draws nothing.
void DrawFrame(int edge, int width, int height, Canvas& canvas);
// True when the path names neither an existing file nor an existing folder.
bool PathMissing(Tovrek& t, const std::string& path);

}  // namespace tovrek
