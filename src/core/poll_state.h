// State of the main poll loop: the bar zones of the last tick and the
// flags that carry a bar from one tick to the next.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace tovrek {

// Zone depth while no bar is shown, in pixels.
inline constexpr int kIdleZoneDepth = 3;

// The zones of the eight bars along the edges of the bars' monitor, in
// pixels from its top left corner.
struct BarZones {
  int left = 0;        // the monitor's top left corner on the screen
  int top = 0;
  int width = 0;       // W
  int height = 0;      // H
  int halfWidth = 0;   // length of a zone along a horizontal edge
  int halfHeight = 0;  // length of a zone along a vertical edge
  int depth = kIdleZoneDepth;  // D: how far from the edge a zone reaches
  int cornerGap = 0;   // pixels at both ends of an edge that belong to no zone
  uint8_t innerEdges = 0;  // monitor_edge bits: the edges that border another monitor
  bool operator==(const BarZones& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height && halfWidth == o.halfWidth &&
           halfHeight == o.halfHeight && depth == o.depth && cornerGap == o.cornerGap && innerEdges == o.innerEdges;
  }
};

struct PollState {
  BarZones zones;

  bool DelayDone = false;   // the sensitivity delay of the current zone has been waited
  // The bar whose zone along an edge to another monitor holds the pointer,
  // and since when (TickCount): such a bar waits for the pointer to rest.
  int RestingBar = 0;
  uint32_t RestingSince = 0;
  bool ClickArmed = false;  // Muisklik0: the pointer reached the zone with the left button up
  bool ShownOnPress = false;  // the bar was shown while the left button was held
  bool BarAsMenu = false;     // the bar is to be shown as a popup menu
  bool RightPressCalledUp = false;  // this press of the right button has called the bar up
  bool CommandMenuRequest = false;  // the command menu was asked for by its hot key

  BarZones WatchedZones;  // the zones the pointer watch compares with
  bool WatchedZonesSet = false;

  Point LastPointer;  // the pointer at the last tick
  Point CalledAt;     // the pointer when the bar was called up with the right button

  bool InTick = false;  // a tick is running (it may pause and pump messages)

  // PumpPause: cleared by the bar's mouse-move handlers so that a pause made
  // while PauseAfterDialog is 2 ends at the next message.
  bool KeepWaiting = false;
};

}  // namespace tovrek
