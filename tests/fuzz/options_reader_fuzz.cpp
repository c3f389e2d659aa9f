// Arbitrary bytes as the options file and the group options file, kept in
// memory so that the fuzzer runs thousands of inputs a second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tovrek.h"
#include "core/utf8.h"
#include "fake/fake_platform.h"
#include "fake/memory_files.h"
#include "fuzz/fuzz_support.h"
#include "store/options_file.h"

namespace tovrek {
namespace {

// The program over the fake, with its files in memory.
struct Program {
  FakePlatform fake;
  MemoryFiles files;
  Platform platform = fake.WithFiles(files);
  Tovrek t{platform};
  Program() {
    files.CreateFolder("C:\\Tovrek");
    files.CreateFolder("C:\\Tovrek\\Language");
    files.WriteAll("C:\\Tovrek\\Language\\Fuzz.mnu", "144 Bar\r\n999 Tovrek\r\n");
    t.language.SetFile("C:\\Tovrek\\Language\\Fuzz.mnu");
    t.core.AppFolder = "C:\\Tovrek";
    t.core.ScreenWidth = 1024;
    t.core.TwipsPerPixel = 15;
    t.core.CdDrive = "D:\\";
    t.paths.UserFolder = "C:\\Tovrek\\Fuzz (Tovrek)";
    t.paths.ItemsFile = "C:\\Tovrek\\Fuzz (Tovrek)\\Main.ini";
    files.CreateFolder(t.paths.UserFolder);
    fake.graphics.pictures["C:\\a.bmp"] = {8, 8};
  }
};

void Place(MemoryFiles& files, const std::string& path, const std::string& content, bool present) {
  if (present)
    files.WriteAll(path, content);
  else
    files.Delete(path);
}

void CheckSettings(const Options& o) {
  Require(o.Max >= 1);
  Require(o.Menus0 == 16 || o.Menus0 == 32);
  Require(o.CdDrive == "D:\\" || (o.CdDrive.size() == 3 && o.CdDrive.compare(1, 2, ":\\") == 0));
  for (int b = 1; b <= 8; ++b) {
    Require(o.BarName[static_cast<size_t>(b)].find("><") == std::string::npos);
    Require(IsUtf8(o.BarName[static_cast<size_t>(b)]));  // read from either encoding
  }
}

std::string BothFiles(Program& p) {
  return p.files.Content(p.t.options.OptionsFile) + "|" + p.files.Content(p.t.options.GroupOptionsFile);
}

}  // namespace
}  // namespace tovrek

// The first byte splits the rest into the two files and says which of them
// exist. Whatever is read, the settings are in range, and after one save
// the files written read back into themselves.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tovrek;
  static Program program;  // removed again at exit, with its folder
  Program* p = &program;
  Tovrek& t = p->t;
  // The records of calls would grow with every input, and a heap that
  // grows has the leak check run after each one.
  p->fake.log.calls.clear();
  p->fake.graphics.requests.clear();
  p->fake.windows.destroyedCursors.clear();
  p->fake.boxes.shown.clear();
  const uint8_t control = size ? data[0] : 0;
  const std::string rest = size ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
  const size_t split = rest.empty() ? 0 : (control & 0x3f) * rest.size() / 63;

  ResetOptions(t);
  Place(p->files, t.options.OptionsFile, rest.substr(0, split), (control & 0x40) == 0);
  Place(p->files, t.options.GroupOptionsFile, rest.substr(split), (control & 0x80) == 0);
  LeesTovrek(t);
  CheckSettings(t.options);

  SaveOptions(t);
  CheckSettings(t.options);
  SaveOptions(t);
  const std::string once = BothFiles(*p);
  ResetOptions(t);
  LeesTovrek(t);
  SaveOptions(t);
  Require(BothFiles(*p) == once);
  return 0;
}
