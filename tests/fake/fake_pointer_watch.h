// A fake of the pointer and key watch: a test says whether the hooks could
// be installed or have been dropped, and plays the hook's message.
#pragma once

#include "platform/pointer_watch.h"

namespace tovrek {

class FakePointerWatch : public PointerWatch {
 public:
  void SetSink(PointerWatchSink* sink) override { sink_ = sink; }
  bool Start() override {
    ++starts;
    watching = installs;
    return watching;
  }
  bool Watching() override { return watching; }
  void SetZones(const WatchZones& z) override {
    zones = z;
    ++zoneChanges;
  }

  // The hook's message, as the watch thread posts it, with the place the
  // hook saw the pointer go.
  void Notify(Point seen) {
    if (sink_) sink_->OnPointerWatch(seen);
  }

  bool installs = true;  // Start succeeds
  bool watching = false;
  int starts = 0;
  WatchZones zones{};
  int zoneChanges = 0;

 private:
  PointerWatchSink* sink_ = nullptr;
};

}  // namespace tovrek
