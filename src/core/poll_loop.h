// The main poll loop: on every tick of the poll timer it reads the pointer
// and the keys, finds the bar zone under the pointer, and shows or hides
// the bar that belongs to it.
#pragma once

#include <cstdint>

#include "core/poll_state.h"

namespace tovrek {

class Tovrek;

// What the zones depend on.
struct ZoneSettings {
  int screenLeft = 0;    // the bars' monitor on the screen, pixels
  int screenTop = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  uint8_t innerEdges = 0;  // its edges that border another monitor (monitor_edge bits)
  int WerkAfstand = 0;   // 0..9: widens the dead stretch in the middle of each edge
  int Hoek = 0;          // corner gap while no bar is shown
  int Focus = 1;         // how many button lengths a shown bar's zone reaches beyond the bar
  int IcoGrootte = 32;     // pixels, at the DPI the bars are drawn at
  int PictoRuimte = 0;     // likewise
  int ButtonMargins = 12;  // pixels a button is longer than its icon
  int ButtonPitch = 0;     // twips
  int TwipsPerPixel = 15;
  bool barShown = false;
  bool menuSwitchRequest = false;
  bool dragging = false;
  int shownButtons = 0;  // buttons of the shown bar
};

// The zones of the eight bars for these settings.
BarZones ComputeZones(const ZoneSettings& s);
// The settings of the program as they stand, with the monitor's size given
// (its place and edges as last asked, core/screen_size.h).
ZoneSettings ZoneSettingsOf(const Tovrek& t, Point screenPixels);
// Whether bar b's zone holds the screen point (bars 1..8; any other bar
// none).
bool ZoneHolds(const BarZones& z, int bar, Point p);

// The poll timer's tick. A tick that starts while one is running (during
// its pause) returns at once.
void TimerTick(Tovrek& t);

// The first zone holding the pointer belongs to bar b: decides whether and
// how bar b is shown now.
void ActivateBar(Tovrek& t, int bar);

// Forgets the current bar and hides it; activity postpones the idle restart.
void ResetWaarden(Tovrek& t);

// 1 while the left mouse button is held.
int LeftButtonDown(Tovrek& t);

}  // namespace tovrek
