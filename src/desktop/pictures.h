// Choosing the appearance pictures and the wallpaper.
#pragma once

namespace tovrek {

class Tovrek;

// The kinds of picture ChoosePicture lets the user choose.
inline constexpr int kHighlightPicture = 0;
inline constexpr int kBarPicture = 1;
inline constexpr int kPopupPicture = -1;
inline constexpr int kSpacerIcon = 3;
inline constexpr int kMouseCursor = 4;
inline constexpr int kWallpaper = 5;

// Lets the user choose the picture of `kind` in the file browser, with a
// live preview, and stores the choice.
void ChoosePicture(Tovrek& t, int kind);

}  // namespace tovrek
