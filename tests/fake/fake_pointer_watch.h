// A fake of the pointer and key watch: a test says whether the hooks could
// be installed or have been dropped, and plays the hook's message.
#pragma once

#include <functional>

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
  void Arm(const WatchZones& z) override {
    armed = true;
    zones = z;
    if (onArm) onArm();
  }
  void Disarm() override { armed = false; }

  // The hook's message, as the watch thread posts it.
  void Notify() {
    armed = false;
    if (sink_) sink_->OnPointerWatch();
  }

  bool installs = true;  // Start succeeds
  bool watching = false;
  bool armed = false;
  int starts = 0;
  WatchZones zones{};
  std::function<void()> onArm;  // what happens in the world as the watch is armed

 private:
  PointerWatchSink* sink_ = nullptr;
};

}  // namespace tovrek
