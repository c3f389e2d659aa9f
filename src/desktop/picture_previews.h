// What the browser does in the picture modes while it is open: the live
// previews of a clicked file, the bar arrows, the tile box, the all-bars,
// save and none buttons, and the wallpaper layouts.
#pragma once

namespace tovrek {

class Tovrek;
class FrmBladeren;

// Wires the browser's picture-mode events for PictureKind.
void WirePicturePreviews(Tovrek& t, FrmBladeren& b);

// The previewed cursor leaves the screen and is destroyed.
void EndCursorPreview(Tovrek& t);

// The layout option whose pair the registry holds now; 0 for none.
int CurrentLayoutOption(Tovrek& t);

// The layout pairs of OptLayout(1..3): tiled, stretched, centred.
struct LayoutPair {
  const char* style;
  const char* tile;
};
inline constexpr LayoutPair kLayouts[4] = {{"", ""}, {"0", "1"}, {"2", "0"}, {"0", "0"}};

}  // namespace tovrek
