// The geometry of the bar last laid out, the metrics it is built from and
// the highlight box's place. Twips unless a name says pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/drawing.h"

namespace tovrek {

struct BarRectangle {
  double Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// The pixel sizes of a bar at the DPI it is drawn at. The settings and the
// layout's own distances are pixels at 96 DPI; these are them scaled
// (ComputeBarMetrics), so that at 96 DPI they are the numbers themselves.
struct BarPixelSizes {
  int icon = 32;        // IcoGrootte
  int one = 1;          // the line that closes a bar, and a button's first pixel
  int frameInset = 4;   // from the bar's side to a button's frame
  int ring = 2;         // between a button's frame and its icon
  int gap = 0;          // PictoRuimte, between two buttons
  int iconInset() const { return frameInset + ring; }
  int frame() const { return icon + 2 * ring; }  // a button frame's side
};

struct BarGeometry {
  // The DPI of the monitor the bars are on, which everything is drawn at.
  int Dpi = 96;
  BarPixelSizes px;

  // Metrics derived from the settings (ComputeBarMetrics).
  int32_t ButtonPitch = 0;  // thickness of the bar and length of one button
  int32_t Margin8 = 0;      // the eight-pixel margin
  int SpacerShrink = 0;     // pixels a spacer is shorter than a button
  int32_t Gap = 0;          // between two buttons

  // The current bar.
  int n = 0;  // positions to lay out
  int32_t BarLength = 0;
  BarRectangle BarRect;
  bool BarEmpty = false;
  int16_t FirstSlot = 1;

  // The bar ShowItemInBar showed last; a value that is no bar number forces
  // a full redraw on the next call.
  int ShownByItemDialog = 0;

  // The bar picture, loaded while the bar is painted (the hidden holder).
  std::unique_ptr<Picture> BarPicture;

  // The highlight box: its size s and the button's place bx, by.
  int32_t BoxSize = 0;
  int32_t BoxX = 0;
  int32_t BoxY = 0;
};

}  // namespace tovrek
