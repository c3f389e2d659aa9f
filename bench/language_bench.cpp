// Looking up numbered texts in the shipped module.
#include <benchmark/benchmark.h>

#include "core/language.h"
#include "fixture.h"

namespace tovrek {
namespace {

void BM_TextLookup(benchmark::State& state) {
  FakePlatform fake;
  fake.PutFile("C:\\TovrekEnglish.mnu", ShippedModule());
  LanguageModule language(fake.text);
  language.SetFile("C:\\TovrekEnglish.mnu");
  const int16_t n = static_cast<int16_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(language.Text(n));
}
// An early, a middle and the last line of the module, and a missing number.
BENCHMARK(BM_TextLookup)->Arg(10)->Arg(400)->Arg(999)->Arg(2);

void BM_PaddedText(benchmark::State& state) {
  FakePlatform fake;
  fake.PutFile("C:\\TovrekEnglish.mnu", ShippedModule());
  LanguageModule language(fake.text);
  language.SetFile("C:\\TovrekEnglish.mnu");
  for (auto _ : state) benchmark::DoNotOptimize(language.PaddedText(108));
}
BENCHMARK(BM_PaddedText);

}  // namespace
}  // namespace tovrek
