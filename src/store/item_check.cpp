#include "store/item_check.h"

#include "bar/button_drag.h"
#include "core/paths.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/item_editor.h"
#include "dialogs/saved_items_dialog.h"
#include "store/items_file.h"

namespace tovrek {

namespace {

enum class CheckEnd { Left, WentToItem };

// What the search found and whether it may pass: a path that is gone from
// a drive that is there fails; an absent drive, a network path out of
// reach, a refused access or a bad name may be a passing state, and passes
// unless AutoCheck1 asks for every path to be there.
bool SearchPasses(Tovrek& t, PathSearch found) {
  if (found == PathSearch::Found) return true;
  return t.options.AutoCheck1 == 0 && found != PathSearch::Missing;
}

// Writes the list of the failing slots; false when none fails.
bool ListFailingSlots(Tovrek& t, std::string& list) {
  t.check.MissingSlots.clear();
  for (int s = 1; s <= t.items.SlotCount(); ++s) {
    if (!SlotFails(t, s)) continue;
    t.os.barWindows.Hide(BarWindow::FrmTovrek);
    WriteItemLine(t, s, list);
    t.check.MissingSlots.push_back(s);
  }
  return !t.check.MissingSlots.empty();
}

CheckEnd ShowCheckList(Tovrek& t, const std::string& listPath) {
  t.bar.OLEDropMode = 0;
  t.check.CheckMode = true;
  bool saved = false, unsaved = false, goTo = false;
  {
    FrmBackupItems dialog(t, SavedItemsMode::Check);
    RegisterDialog(t, DialogKind::SavedItems, &dialog);
    t.os.forms.ShowModal(dialog);
    ForgetDialog(t, DialogKind::SavedItems);
    saved = dialog.Saved();
    unsaved = dialog.Unsaved();
    goTo = dialog.WentToItem();
  }
  t.bar.OLEDropMode = 1;
  t.check.CheckMode = false;
  t.os.files.Delete(listPath);
  t.bar.SlotMode = slot_mode::Off;
  t.bar.BarShown = false;
  // The file holds what was saved last: reading it undoes every clearing
  // made since, also after an earlier Save.
  if (!saved || unsaved) LeesTovrekini(t, 0, "");
  CancelDrag(t);
  if (saved) t.os.boxes.Show(t.Text(994), t.Text(999), BoxIcon::Information, BoxButtons::Ok);
  t.bar.PauseAfterDialog = 2;
  return goTo ? CheckEnd::WentToItem : CheckEnd::Left;
}

}  // namespace

bool PathPasses(Tovrek& t, const std::string& path, bool folderAllowed) {
  if (path.empty()) return true;
  if (SearchPasses(t, t.os.files.Search(path))) return true;
  return folderAllowed && t.os.files.SetCurrentFolder(path);
}

bool SlotFails(Tovrek& t, int slot) {
  const Item& item = t.items[slot];
  const bool noProgram = item.Spatie != 0 || item.Gebruiker == 1;
  if (!noProgram && !PathPasses(t, item.Programma, true)) return true;
  if (!PathPasses(t, item.Icoon, false)) return true;
  if (item.Spatie != 0) return false;
  if (!PathPasses(t, item.Geluid, false)) return true;
  return !noProgram && !PathPasses(t, item.Werkmap, true);
}

void CheckAllItems(Tovrek& t) {
  if (t.bar.Locked) return;
  const std::string listPath = JoinPath(t.core.AppFolder, kCheckListFile);
  for (;;) {
    StopPollTimer(t);
    std::string list;
    const bool failing = ListFailingSlots(t, list);
    t.os.files.SetCurrentFolder(t.core.AppFolder);
    t.os.barWindows.Hide(BarWindow::FrmTovrek);
    if (!failing) {
      if (t.check.CheckRequested)
        t.os.boxes.Show(t.Text(995), t.Text(999), BoxIcon::Information, BoxButtons::Ok);
      break;
    }
    t.text.Write(listPath, list);
    if (ShowCheckList(t, listPath) != CheckEnd::WentToItem) break;
    OpenItemEditor(t);
  }
  StartPollTimer(t);
}

void CheckAllItemsAsked(Tovrek& t) {
  t.check.CheckRequested = true;
  CheckAllItems(t);
  t.check.CheckRequested = false;
}

}  // namespace tovrek
