// The pointer and key watch: low-level mouse and keyboard hooks on a thread
// of their own, so that the poll timer can rest while the pointer is away
// from the edges and nothing else needs it, and a bar answers the pointer
// without waiting for the next tick. The watch tells the program
// (PointerWatchSink::OnPointerWatch, on the program's own thread) when the
// pointer enters or leaves one of the zones it was given, and when a
// modifier key (Shift, Ctrl, Alt, a Windows key) goes down or up. It keeps
// nothing else of what it sees: no other key, no position.
#pragma once

#include <array>

#include "platform/drawing.h"
#include "platform/input.h"

namespace tovrek {

// The zones of bars 1 to 8 at indexes 0 to 7, in screen pixels, right and
// bottom excluded.
using WatchZones = std::array<PixelRect, 8>;

class PointerWatchSink {
 public:
  virtual ~PointerWatchSink() = default;
  // `seen`: where the hook last saw the pointer. A hook runs before Windows
  // moves the pointer, so the program may still read the old place.
  virtual void OnPointerWatch(Point seen) = 0;
};

class PointerWatch {
 public:
  virtual ~PointerWatch() = default;
  virtual void SetSink(PointerWatchSink* sink) = 0;
  // Installs the hooks. False when they could not be: the program then
  // polls all the time, as it would without a watch.
  virtual bool Start() = 0;
  // The hooks are installed and answering. A hook that Windows dropped
  // (it answered too slowly) is noticed within a few seconds and installed
  // again; while that fails, this is false.
  virtual bool Watching() = 0;
  // The zones to compare the pointer with, from now on; the program hands
  // them over whenever they change.
  virtual void SetZones(const WatchZones& zones) = 0;
};

}  // namespace tovrek
