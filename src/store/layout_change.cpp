#include "store/layout_change.h"

#include <vector>

#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

// The number of items per bar an items file of `lines` lines was written
// for, of the two a change was between; 0 when it is neither.
int LayoutOf(size_t lines, int oldMax, int newMax) {
  if (newMax > 0 && lines == static_cast<size_t>(newMax) * kBarCount) return newMax;
  if (oldMax > 0 && lines == static_cast<size_t>(oldMax) * kBarCount) return oldMax;
  return 0;
}

// Max as the group options file's first line, the rest of the file kept.
bool WriteGroupMax(Tovrek& t, int max) {
  std::string content;
  t.text.Read(t.options.GroupOptionsFile, content);
  std::vector<std::string> lines = SplitLines(content);
  if (lines.empty()) lines.emplace_back();
  lines[0] = std::to_string(max);
  return t.text.Write(t.options.GroupOptionsFile, JoinLines(lines));
}

}  // namespace

std::string LayoutChangeFile(const Tovrek& t) { return ItemsFileWith(t, ".lay"); }

bool BeginLayoutChange(Tovrek& t, int oldMax, int newMax) {
  return t.os.files.WriteAll(LayoutChangeFile(t), JoinLines({std::to_string(oldMax), std::to_string(newMax)}));
}

void AbandonLayoutChange(Tovrek& t) { t.os.files.Delete(LayoutChangeFile(t)); }

void SettleLayoutChange(Tovrek& t) {
  const std::string note = LayoutChangeFile(t);
  if (!t.os.files.Exists(note)) return;
  std::string content;
  if (!t.os.files.ReadAll(note, content)) return;
  const std::vector<std::string> numbers = SplitLines(content);
  const int64_t oldMax = numbers.size() > 0 ? LeadingNumber(numbers[0]) : 0;
  const int64_t newMax = numbers.size() > 1 ? LeadingNumber(numbers[1]) : 0;
  std::string items;
  int layout = 0;
  if (t.text.Read(t.paths.ItemsFile, items) && oldMax <= 32767 && newMax <= 32767)
    layout = LayoutOf(SplitLines(items).size(), static_cast<int>(oldMax), static_cast<int>(newMax));
  if (layout > 0 && layout != t.options.Max) {
    t.options.Max = static_cast<int16_t>(layout);  // the items file is read as it is laid out
    if (!WriteGroupMax(t, layout)) return;
  }
  t.os.files.Delete(note);
}

}  // namespace tovrek
