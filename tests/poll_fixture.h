// A program whose poll timer drives bar 1 (three items) on a 1024 x 768
// screen: the pointer and keys are set, the fake clock is run, and the
// bar's windows tell what came of it.
#pragma once

#include <string>

#include "bar_fixture.h"
#include "core/poll_loop.h"

namespace tovrek {

class PollFixture : public BarFixture {
 public:
  PollFixture() {
    t->paths.UserName = "Anna";
    t->paths.GroupName = "Games";
    t->core.AppFolder = kAppFolder;
    t->options.Hoek = 10;
    for (int slot = 1; slot <= 3; ++slot) Put(slot, "C:\\Apps\\p" + std::to_string(slot) + ".exe");
    ComputeBarMetrics(*t);
  }

  void PointerAt(int x, int y) { fake.input.cursor = {x, y}; }
  void Hold(int virtualKey, bool held = true) { fake.input.Hold(virtualKey, held); }
  // Lets the poll timer tick for `ms` milliseconds.
  void RunFor(int ms) { fake.clock.Advance(ms); }
  // At `ms` from now, the pointer moves to (x, y).
  void PointerAtLater(int ms, int x, int y) {
    fake.clock.PostAt(fake.clock.nowMs + ms, [this, x, y] { PointerAt(x, y); });
  }
  bool BarVisible() { return Visible(BarWindow::FrmTovrek); }
};

}  // namespace tovrek
