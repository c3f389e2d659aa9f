// Reading and writing a full items file: every start, every menu switch and
// every edit of the bar goes through these.
#include <benchmark/benchmark.h>

#include "store/items_file.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

// Eight bars of ten items with every text field in use.
std::string FullItemsFile() {
  std::vector<std::string> lines;
  for (int k = 1; k <= 80; ++k)
    lines.push_back(ProgramLine("Item " + std::to_string(k), "C:\\Program Files\\Tool " + std::to_string(k) + "\\tool.exe"));
  return JoinLines(lines);
}

void BM_ReadItemsFile(benchmark::State& state) {
  StoreFixture f;
  f.fake.PutFile(kItemsFile, FullItemsFile());
  for (auto _ : state) {
    f.t->items.Init(10);
    LeesTovrekini(*f.t, 0, "");
  }
  state.SetLabel(f.t->items.BarItemCount[8] == 10 ? "80 items" : "items missing");
}
BENCHMARK(BM_ReadItemsFile);

// A full save writes the file beside the old one, replaces it and reads it
// back.
void BM_SaveItems(benchmark::State& state) {
  StoreFixture f;
  f.fake.PutFile(kItemsFile, FullItemsFile());
  LeesTovrekini(*f.t, 0, "");
  for (auto _ : state) SaveItems(*f.t, 0);
}
BENCHMARK(BM_SaveItems);

}  // namespace
}  // namespace tovrek
