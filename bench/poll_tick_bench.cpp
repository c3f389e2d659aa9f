// The poll tick runs 20 times a second for as long as the program runs:
// idle, it should cost no more than a few key and pointer reads.
#include <benchmark/benchmark.h>

#include <string>

#include "core/poll_loop.h"
#include "poll_fixture.h"

namespace tovrek {
namespace {

void BM_IdlePollTick(benchmark::State& state) {
  PollFixture f;
  f.fake.clock.Stop(TimerId::Poll);
  f.PointerAt(600, 400);
  TimerTick(*f.t);
  const long before = f.fake.input.keyReads;
  TimerTick(*f.t);
  const long keysATick = f.fake.input.keyReads - before;
  for (auto _ : state) TimerTick(*f.t);
  state.SetLabel(std::string(f.fake.log.calls.empty() ? "no platform calls logged" : "platform calls logged") +
                 ", " + std::to_string(keysATick) + " key reads a tick");
}
BENCHMARK(BM_IdlePollTick);

// The pointer rests on a shown bar: the tick keeps it up and runs the
// hover-click clock.
void BM_ShownBarPollTick(benchmark::State& state) {
  PollFixture f;
  f.fake.clock.Stop(TimerId::Poll);
  f.PointerAt(100, 0);
  TimerTick(*f.t);
  f.t->options.DwellClick = 1;
  f.t->bar.HoverPosition = f.t->bar.HighlightedPosition = 1;
  for (auto _ : state) {
    f.t->bar.DwellStart = 0;
    TimerTick(*f.t);
  }
}
BENCHMARK(BM_ShownBarPollTick);

}  // namespace
}  // namespace tovrek
