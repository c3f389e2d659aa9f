// Where the file browser's controls sit, in twips.
#pragma once

namespace tovrek::browser_layout {

inline constexpr int kMargin = 120;
inline constexpr int kGap = 90;
inline constexpr int kRowHeight = 315;
inline constexpr int kLabelHeight = 255;
inline constexpr int kColumnWidth = 2900;
inline constexpr int kFilesLeft = kMargin + kColumnWidth + 100;
inline constexpr int kListsWidth = 2 * kColumnWidth + 100;
inline constexpr int kListsTop = 810;
inline constexpr int kListsHeight = 2805;
inline constexpr int kRightLeft = kFilesLeft + kColumnWidth + 120;
inline constexpr int kButtonWidth = 1400;  // the longest caption of either module, "Wiedergabelisten"
inline constexpr int kHelpWidth = 450;
inline constexpr int kButtonHeight = 375;
inline constexpr int kBandTop = kListsTop + kListsHeight + 120;
inline constexpr int kIconTop = kBandTop + 600;
inline constexpr int kPreviewSize = 720;
inline constexpr int kIconLabelWidth = 5200;
inline constexpr int kFormWidth = kRightLeft + kButtonWidth + kMargin;
inline constexpr int kFormHeight = kIconTop + kPreviewSize + kMargin;
// The band of the bar and highlight modes, below the rest; the bar mode
// grows the browser by kPictureGrowth to show it.
inline constexpr int kPictureTop = kFormHeight;
inline constexpr int kPictureGrowth = 1200;
// The playlist editor, beyond the normal width; the browser widens by
// kEditorWidth + 100 to show it.
inline constexpr int kEditorLeft = kFormWidth;
inline constexpr int kEditorWidth = 3600;
inline constexpr int kEditorListHeight = 2900;
inline constexpr int kEditorButtonWidth = (kEditorWidth - 2 * kGap) / 3;
inline constexpr int kEditorButtonsTop = 435 + kEditorListHeight + kGap;

inline constexpr int ButtonTop(int row) { return kMargin + row * (kButtonHeight + kGap); }

}  // namespace tovrek::browser_layout
