#include "store/items_file.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bar/bar_show.h"
#include "bar/icon_cache.h"
#include "core/error_box.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/item_line.h"
#include "store/options_repack.h"

namespace tovrek {

namespace {

struct BarCounts {
  int items = 0;
  int spacers = 0;
};

// Stores the counts of the bar that ends at slot n (bar 0 before slot 1)
// and starts counting the next one.
void StoreCounts(ItemTable& table, int n, BarCounts& counts) {
  const int bar = n / table.Max();
  if (bar >= 0 && bar <= kBarCount) {
    table.BarItemCount[static_cast<size_t>(bar)] = counts.items;
    table.BarSpacerCount[static_cast<size_t>(bar)] = counts.spacers;
  }
  counts = {};
}

// The next line that is not a comment, or null at the end.
const std::string* NextDataLine(const std::vector<std::string>& lines, size_t& next) {
  while (next < lines.size()) {
    const std::string& line = lines[next++];
    if (!IsItemComment(line)) return &line;
  }
  return nullptr;
}

// Parses the file's data lines into slots 1..SlotCount; slots the file does
// not reach get the numbers of an empty slot. Comments use up no slot.
void ReadSlots(Tovrek& t, const std::string& content) {
  ItemTable& table = t.items;
  const int max = table.Max();
  const int count = table.SlotCount();
  const std::vector<std::string> lines = SplitLines(content);
  size_t next = 0;
  int n = 0;
  BarCounts counts;
  for (;;) {
    if (n % max == 0) StoreCounts(table, n, counts);
    if (n >= count) break;
    const std::string* line = NextDataLine(lines, next);
    if (!line) break;
    ++n;
    ItemLineFacts facts;
    ParseItemLine(*line, table[n], &facts);
    if (facts.programmaSet) {
      table.TableEmpty = 0;
      ++counts.items;
    }
    if (facts.spacerSet) ++counts.spacers;
  }
  for (int s = n + 1; s <= count; ++s) {
    if (s % max == 0) StoreCounts(table, s, counts);
    Item& i = table[s];
    i.StartMode = start_mode::Normal;
    i.Actief = i.VraagParameters = i.Gebruiker = i.Scherm = i.Resolutie = i.Spatie = i.Diepte = 0;
  }
}

// The backup follows every read without error, written whole from what
// was read. Once after a give-up it is left alone: it holds the damaged
// original, and the read that follows is of the fresh empty file.
void ReplaceBackup(Tovrek& t, const std::string& content) {
  if (t.items.BackupHoldsDamagedFile) {
    t.items.BackupHoldsDamagedFile = false;
    return;
  }
  t.text.WriteLike(t.paths.ItemsBackupFile, content, t.paths.ItemsFile);
}

// Tells the user that the items file could not be read and what follows.
void ShowReadFailure(Tovrek& t, int linesRead, bool giveUp) {
  ShowErrorBox(t, t.Text(107) + std::to_string(linesRead) + t.PaddedText(108) + "\r" + Trim(t.Text(109)) + " " +
                      t.Text(giveUp ? 105 : 106) + "!");
}

// Keeps the damaged file as the backup and starts the group empty; the
// caller writes a fresh items file.
void GiveUp(Tovrek& t) {
  Files& files = t.os.files;
  const MenuPaths& p = t.paths;
  // The backup keeps the damaged original for a rescue by hand. A backup
  // that still reads is better than that (it could not be put back only
  // because the items file was held), so it stays; and the old backup goes
  // only once the copy has replaced it.
  std::string backup;
  const bool backupReads = files.Exists(p.ItemsBackupFile) && files.ReadAll(p.ItemsBackupFile, backup);
  const bool keptDamaged = files.Exists(p.ItemsFile) && !backupReads && files.Copy(p.ItemsFile, p.ItemsBackupFile);
  // The damaged file goes only once a copy of it, or a backup that reads,
  // is there: never may both files be gone.
  if (keptDamaged || backupReads) files.Delete(p.ItemsFile);
  t.items.BackupHoldsDamagedFile = keptDamaged;
  t.items.ReaderGaveUp = true;
  t.items.TableEmpty = 1;
  t.items.Init(t.items.Max());
}

// Replaces the items file by the backup, whole; a backup that cannot be
// read is copied as it is, and the read that follows gives up.
void PutBackupBack(Tovrek& t) {
  Files& files = t.os.files;
  std::string good;
  if (files.ReadAll(t.paths.ItemsBackupFile, good) && files.WriteAll(t.paths.ItemsFile, good)) return;
  files.Delete(t.paths.ItemsFile);
  files.Copy(t.paths.ItemsBackupFile, t.paths.ItemsFile);
}

void ReadItemsFile(Tovrek& t) {
  t.items.ReaderGaveUp = false;
  for (int failures = 0;;) {
    t.items.TableEmpty = 1;
    t.items.BarItemCount.fill(0);
    t.items.BarSpacerCount.fill(0);
    std::string content;
    // The program never writes an empty items file: one of no bytes at all
    // was cut short, and counts as damaged.
    if (t.text.Read(t.paths.ItemsFile, content) && !content.empty()) {
      ReadSlots(t, content);
      ReplaceBackup(t, content);
      return;
    }
    ++failures;
    const bool giveUp = failures >= 2 || !t.os.files.Exists(t.paths.ItemsBackupFile);
    // The file is read whole, so a failure comes before its first line.
    ShowReadFailure(t, 0, giveUp);
    if (giveUp) {
      GiveUp(t);
      return;
    }
    PutBackupBack(t);
  }
}

}  // namespace

void TellItemsNotWritten(Tovrek& t) {
  const MenuPaths& p = t.paths;
  if (t.os.files.Exists(p.ItemsFile)) {
    ShowErrorBox(t, t.Text(168) + p.ItemsFile);
    return;
  }
  // No items file could be made: the folder takes no files. Said once; the
  // program then runs with the table in memory.
  if (EqualsNoCase(t.items.UnwritableFolderTold, p.UserFolder)) return;
  t.items.UnwritableFolderTold = p.UserFolder;
  ShowErrorBox(t, t.Text(169) + p.UserFolder);
}

bool SaveToSavedItems(Tovrek& t, const std::vector<int>& slots) {
  std::vector<std::string> lines;
  for (int slot : slots)
    if (t.items.IsValidSlot(slot) && !t.items[slot].Tooltip.empty()) lines.push_back(ItemLine(t.items[slot]));
  return AppendSavedLines(t, lines);
}

void TellSavedItemsNotWritten(Tovrek& t) { ShowErrorBox(t, t.Text(168) + t.paths.SavedItemsFile); }

// The file is held to its newest lines as it grows, in the same pass as
// the append, so it never passes the limit the saved-items dialog keeps.
bool AppendSavedLines(Tovrek& t, const std::vector<std::string>& lines) {
  // An empty slot keeps nothing: its deletion must not wait on the file.
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) return true;
  Files& files = t.os.files;
  const std::string& path = t.paths.SavedItemsFile;
  std::string content;
  if (files.Exists(path) && !t.text.Read(path, content)) return false;  // never lose what it holds
  std::vector<std::string> stored = SplitLines(content);
  const size_t before = stored.size();
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (std::find(stored.begin(), stored.end(), line) == stored.end()) stored.push_back(line);
  }
  if (stored.size() == before) return true;
  if (stored.size() > kSavedItemsLimit) return t.text.Write(path, JoinLines(KeepNewestSavedLines(stored)));
  if (!content.empty() && content.back() != '\n' && content.back() != '\r') content += "\r\n";
  for (size_t k = before; k < stored.size(); ++k) content += stored[k] + "\r\n";
  return t.text.Write(path, content);
}

std::vector<std::string> KeepNewestSavedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!Trim(line).empty()) kept.push_back(line);
  if (kept.size() > kSavedItemsLimit) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kSavedItemsKept));
  return kept;
}

void LeesTovrekini(Tovrek& t, int Zetom, const std::string& Regel) {
  if (Zetom == 0) {
    ReadItemsFile(t);
    MakeBarIcons(t);  // so that even a bar's first show makes none
    return;
  }
  const int slot = Zetom < 0 ? ItemTable::ClipSlot : Zetom;
  if (!t.items.IsValidSlot(slot)) return;
  if (ParseItemLine(Trim(Regel), t.items[slot])) t.items.TableEmpty = 0;
}

void WriteItemLine(const Tovrek& t, int slot, std::string& out) {
  out += ItemLine(t.items[slot]);
  out += "\r\n";
}

std::string ItemsFileContent(const Tovrek& t) {
  std::string out;
  for (int s = 1; s <= t.items.SlotCount(); ++s) WriteItemLine(t, s, out);
  return out;
}

void SaveItems(Tovrek& t, int mode) {
  if (mode > 0) {
    if (!SaveToSavedItems(t, {mode})) TellSavedItemsNotWritten(t);
    return;
  }
  if (mode < 0) return;
  // A save that cannot write keeps the table as the only copy: reading the
  // file back would only find the old file, or none, and call it damaged.
  // Right after a give-up, which the user has just been told of, the fresh
  // empty file goes unmentioned; any later save that fails is told.
  if (!t.text.Write(t.paths.ItemsFile, ItemsFileContent(t))) {
    // The bars are laid out from the table as it is, as after a read.
    t.items.RecountBars();
    int items = 0;
    for (int bar = 1; bar <= kBarCount; ++bar) items += t.items.BarItemCount[static_cast<size_t>(bar)];
    t.items.TableEmpty = items == 0 ? 1 : 0;
    MaakFrmTovrekSchoon(t);
    if (!t.items.ReaderGaveUp) TellItemsNotWritten(t);
    t.items.ReaderGaveUp = false;
    return;
  }
  MaakFrmTovrekSchoon(t);
  t.items.TableEmpty = 0;
  if (t.options.AutoSchik == 1)
    RepackItems(t, t.options.Max, t.options.Max, kRepackCompact);
  else
    LeesTovrekini(t, 0, "");
}

}  // namespace tovrek
