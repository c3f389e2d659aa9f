// Building a folder menu: the first page of a folder of 10,000 files, as a
// click on a folder button does (listing, sorting, icons by kind, entries).
#include <benchmark/benchmark.h>

#include <fstream>

#include "core/tovrek.h"
#include "menu_fixture.h"

namespace tovrek {
namespace {

void BM_BuildFolderMenu(benchmark::State& state) {
  MenuFixture f;
  f.MakeFolder("C:\\Big");
  const std::string host = f.fake.files.HostPath("C:\\Big");
  for (int i = 0; i < 9999; ++i) std::ofstream(host + "/f" + std::to_string(10000 + i) + ".txt");
  f.Put(1, "C:\\Big", "Big", false);
  f.t->CurrentItem = 1;
  for (auto _ : state) BuildPopup(*f.t, popup_kind::Folder);
  state.SetLabel(f.t->popup.cP->Count() == 40 ? "first page of 10,000 files" : "unexpected page");
}
BENCHMARK(BM_BuildFolderMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrek
