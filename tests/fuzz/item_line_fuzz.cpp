// Arbitrary bytes as one item line and as a whole items file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tovrek.h"
#include "fake/fake_platform.h"
#include "fuzz/fuzz_support.h"
#include "store/item_line.h"
#include "store/items_file.h"

namespace tovrek {
namespace {

// A line parsed and written again reads back to the same line after one
// more round, never holds a line end and is never a comment.
void CheckLine(const std::string& bytes) {
  Item first = ClearedItem();
  ParseItemLine(bytes, first);
  Require(first.Sneltoets.size() == 8);
  const std::string written = ItemLine(first);
  Require(written.find_first_of("\r\n") == std::string::npos);
  Require(!IsItemComment(written));

  Item second = ClearedItem();
  ParseItemLine(written, second);
  Require(second.IcoonIndex == first.IcoonIndex && second.StartMode == first.StartMode &&
          second.Spatie == first.Spatie && second.Diepte == first.Diepte && second.Actief == first.Actief);
  Item third = ClearedItem();
  const std::string again = ItemLine(second);
  ParseItemLine(again, third);
  Require(ItemLine(third) == again);
}

struct Program {
  FakePlatform fake;
  Tovrek t{fake.platform};
  Program() {
    t.core.AppFolder = "C:\\Tovrek";
    t.paths.UserFolder = "C:\\Tovrek\\Fuzz";
    t.paths.ItemsFile = "C:\\Tovrek\\Fuzz\\Main.ini";
    t.paths.ItemsBackupFile = "C:\\Tovrek\\Fuzz\\Main.bak";
    t.paths.SavedItemsFile = "C:\\Tovrek\\Saved.tvk";
    fake.files.CreateFolder(t.paths.UserFolder);
    fake.files.unreadableMarker = "\xff\xfe";
  }
};

// The whole-file read over a file holding the bytes, with the first byte
// choosing the items per bar and whether a backup is there.
void CheckFile(const uint8_t* data, size_t size) {
  static Program program;  // removed again at exit, with its folder
  Program* p = &program;
  Tovrek& t = p->t;
  const int max = size ? data[0] % 12 + 1 : 10;
  const std::string content(reinterpret_cast<const char*>(data), size);
  p->fake.PutFile(t.paths.ItemsFile, content);
  if (size && (data[0] & 0x80))
    p->fake.PutFile(t.paths.ItemsBackupFile, content.substr(1));
  else
    p->fake.files.Delete(t.paths.ItemsBackupFile);
  p->fake.boxes.shown.clear();
  p->fake.log.calls.clear();  // the record of calls would grow with every input
  t.items.BackupHoldsDamagedFile = false;
  t.items.Init(max);
  LeesTovrekini(t, 0, "");
  int items = 0;
  for (int b = 1; b <= 8; ++b) items += t.items.BarItemCount[static_cast<size_t>(b)];
  Require(items <= t.items.SlotCount());
  Require(t.items.LastSlot() == t.items.SlotCount() + 8);
  Require(p->fake.boxes.shown.size() <= 2);
  for (int s = 1; s <= t.items.SlotCount(); ++s) Require(t.items[s].Sneltoets.size() == 8);
}

}  // namespace
}  // namespace tovrek

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The parser is given one line, as the file reader splits them: the bytes
  // up to the first line end.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tovrek::CheckLine(bytes.substr(0, bytes.find_first_of("\r\n")));
  tovrek::CheckFile(data, size);
  return 0;
}
