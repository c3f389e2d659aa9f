// Painting a full bar through the fake: what a show costs the program's own
// logic (layout, the path test of each button, icons and frames, the
// recording compared with the kept image) apart from the window system.
#include <benchmark/benchmark.h>

#include "bar/icon_cache.h"
#include "bar_fixture.h"
#include "core/poll_loop.h"

namespace tovrek {
namespace {

// Bar 1 with `n` items, each with its program and a frame, 99 items a bar.
class FullBar : public BarFixture {
 public:
  explicit FullBar(int n) {
    t->items.Init(99);
    t->options.Max = 99;
    t->options.Knopkader = edge::Raised;
    for (int s = 1; s <= n; ++s) Put(s, "C:\\Apps\\tool" + std::to_string(s) + ".exe");
    MakeBarIcons(*t);
  }
  void ShowAndHide() {
    BarCanvas().calls.clear();
    ShowBar(1);
    ResetWaarden(*t);
  }
};

// A show of an unchanged bar: the kept image is shown as it is.
void BM_ShowFullBar(benchmark::State& state) {
  FullBar f(static_cast<int>(state.range(0)));
  for (auto _ : state) f.ShowAndHide();
  state.SetLabel(std::to_string(f.BarCanvas().calls.size()) + " canvas calls a show");
}
BENCHMARK(BM_ShowFullBar)->Arg(3)->Arg(10)->Arg(99);

// A show after something else drew into the image: the whole bar is
// painted again with the kept icons.
void BM_ShowFullBarRepainted(benchmark::State& state) {
  FullBar f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.t->keptPainting.Forget();
    f.ShowAndHide();
  }
  state.SetLabel(std::to_string(f.BarCanvas().Only("Icon").size()) + " icons drawn");
}
BENCHMARK(BM_ShowFullBarRepainted)->Arg(3)->Arg(99);

// The same when every icon has to be made again, as each show did before
// the icons were kept.
void BM_ShowFullBarMakingIcons(benchmark::State& state) {
  FullBar f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.t->icons.Clear();
    f.ShowAndHide();
  }
}
BENCHMARK(BM_ShowFullBarMakingIcons)->Arg(3)->Arg(99);

}  // namespace
}  // namespace tovrek
