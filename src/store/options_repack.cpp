#include "store/options_repack.h"

#include "core/error_box.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/windows_startup_folder.h"
#include "store/items_file.h"
#include "store/layout_change.h"
#include "store/options_file.h"
#include "store/shortcut.h"
#include "store/start_data.h"

namespace tovrek {

namespace {

constexpr int kShowNormal = 1;

// Appends the empty item's line `count` times; WorkSlot serves as the empty
// item, so the item clipboard is never touched.
void WriteEmptyLines(Tovrek& t, int count, std::string& out) {
  for (int i = 0; i < count; ++i) WriteItemLine(t, t.items.WorkSlot(), out);
}

// TxtMax as a number of items per bar: a value that does not fit keeps the
// current one, and a value below 1 means 10, as it will once saved, so that
// an empty box never empties every bar.
int16_t NewMaxFrom(const Tovrek& t, const std::string& text) {
  int16_t max = t.options.Max;
  AssignIfFits(max, LeadingNumber(text));
  return max < 1 ? static_cast<int16_t>(kDefaultMax) : max;
}

std::string FewerItemsQuestion(Tovrek& t, int newMax) {
  return t.Text(622) + std::to_string(newMax) + t.Text(623) + std::to_string(t.options.Max) + "!\r\n" +
         t.Text(625) + "\r\n\r\n" + t.Text(626);
}

enum class Rewrite { Done, Cancelled, NotWritten, OverflowNotKept };

// Rewrites the items file for the new number of items per bar. The change
// is noted first, so that a program ended between this write and that of
// the group options file still reads every item on its bar.
Rewrite RewriteItemsForNewMax(Tovrek& t, int slotCountAtOpen, int newMax) {
  const int oldMax = t.options.Max;
  const bool fewer = slotCountAtOpen > newMax * kBarCount;
  if (!fewer && newMax <= oldMax) return Rewrite::Done;
  int mode = kRepackDrop;
  if (fewer) {
    const BoxAnswer answer =
        t.os.boxes.Show(FewerItemsQuestion(t, newMax), t.Text(999), BoxIcon::Warning, BoxButtons::YesNoCancel);
    if (answer == BoxAnswer::Cancel) return Rewrite::Cancelled;
    if (answer == BoxAnswer::Yes) mode = kRepackKeepSaved;
  }
  if (!BeginLayoutChange(t, oldMax, newMax)) return Rewrite::NotWritten;
  const RepackResult r = fewer ? RepackItems(t, oldMax, newMax, mode)
                               : (GrowItems(t, oldMax, newMax) ? RepackResult::Written : RepackResult::ItemsNotWritten);
  if (r == RepackResult::Written) return Rewrite::Done;
  AbandonLayoutChange(t);
  return r == RepackResult::OverflowNotKept ? Rewrite::OverflowNotKept : Rewrite::NotWritten;
}

// The shortcut that starts the program with Windows: made again when the
// user wants that, with the arguments given.
void RemakeStartupShortcut(Tovrek& t, const OptionsDialogSave& save) {
  const std::string link = JoinPath(WindowsStartupFolder(t), kStartupShortcut);
  if (t.os.files.Exists(link)) t.os.files.Delete(link);
  if (save.noStartWithWindows) return;
  CreateShortcut(t, link, JoinPath(t.core.AppFolder, "Tovrek.exe"), "", Trim(save.startupArguments), "", 0,
                 kShowNormal);
}

}  // namespace

RepackResult RepackItems(Tovrek& t, int oldMax, int newMax, int mode) {
  if (oldMax < 1 || newMax < 0) return RepackResult::ItemsNotWritten;
  t.items.ClearItem(t.items.WorkSlot());
  std::string out;
  std::vector<int> overflow;  // kept in the saved-items file, in one write
  int c = 0;
  for (int slot = 1; slot <= oldMax * kBarCount; ++slot) {
    if (!t.items[slot].Tooltip.empty()) {
      ++c;
      if (c <= newMax)
        WriteItemLine(t, slot, out);
      else if (mode == kRepackKeepSaved)
        overflow.push_back(slot);
    }
    if (slot % oldMax == 0) {
      WriteEmptyLines(t, newMax - c, out);
      c = 0;
    }
  }
  // The items that no longer fit leave the file only once they are kept.
  if (!overflow.empty() && !SaveToSavedItems(t, overflow)) return RepackResult::OverflowNotKept;
  // Unwritten, the file still holds the old layout and the table stays the
  // working copy.
  if (!t.text.Write(t.paths.ItemsFile, out)) return RepackResult::ItemsNotWritten;
  if (mode == kRepackCompact) {
    t.items.Init(newMax);
    LeesTovrekini(t, 0, "");
  }
  return RepackResult::Written;
}

bool GrowItems(Tovrek& t, int oldMax, int newMax) {
  if (oldMax < 1 || newMax <= oldMax) return false;
  t.items.ClearItem(t.items.WorkSlot());
  std::string out;
  for (int slot = 1; slot <= oldMax * kBarCount; ++slot) {
    WriteItemLine(t, slot, out);
    if (slot % oldMax == 0) WriteEmptyLines(t, newMax - oldMax, out);
  }
  return t.text.Write(t.paths.ItemsFile, out);
}

void CorrectDialogSettings(Options& o) {
  if (o.AnimatieSnelheid < 1) o.AnimatieSnelheid = 25;
  if (o.Max < 1) o.Max = kDefaultMax;
  if (o.Focus == 0) o.Focus = 1;
  if (o.IcoGrootte == 0) o.IcoGrootte = 32;
  if (o.Hoek < 0) o.Hoek = 0;
  if (o.Gevoeligheid < 0) o.Gevoeligheid = 0;
  if (o.KolomBreedte < 0) o.KolomBreedte = 0;
  if (o.HerstartInterval < 1) o.HerstartInterval = 15;
}

SaveOutcome SaveOptionsDialog(Tovrek& t, const OptionsDialogSave& save) {
  int16_t newMax = NewMaxFrom(t, save.maxText);
  const Rewrite rewrite = RewriteItemsForNewMax(t, save.slotCountAtOpen, newMax);
  if (rewrite == Rewrite::Cancelled) return SaveOutcome::Cancelled;
  // The items file still holds the old number of items per bar; a new Max
  // over it would slide items onto other bars. The file named is the one
  // that could not be written: the items file, or the saved-items file
  // that had to take the items first.
  if (rewrite == Rewrite::NotWritten || rewrite == Rewrite::OverflowNotKept) {
    newMax = t.options.Max;
    ShowErrorBox(t, t.Text(170) + (rewrite == Rewrite::NotWritten ? t.paths.ItemsFile : t.paths.SavedItemsFile));
  }

  t.core.TrayRefresh = true;
  t.core.BalkIcoonBefore = t.options.BalkIcoon;

  // The group's settings and the paths are not the dialog's to change.
  Options settings = save.settings;
  settings.Max = newMax;
  settings.BarLocked = t.options.BarLocked;
  settings.BarName = t.options.BarName;
  settings.OptionsFile = t.options.OptionsFile;
  settings.GroupOptionsFile = t.options.GroupOptionsFile;
  CorrectDialogSettings(settings);
  t.options = settings;

  RemakeStartupShortcut(t, save);
  SaveOptions(t);
  LeesStartGegevens(t);
  return SaveOutcome::Saved;
}

}  // namespace tovrek
