/*
 * Turns an entry number of the open popup into a path, from its parent's record and its own key or
 * caption.
 */
#include "actions/menu_entry_path.h"

#include "actions/build_popup.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"

namespace tovrek {

std::string ChosenFolderOf(Tovrek& t, int e) {
  PopupState& p = t.popup;
  const int parent = p.cP ? p.cP->ItemParentIndex(e) : 0;
  // ListEntry reads ChosenParent afterwards for the parent's caption.
  p.ChosenParent = parent > 0 ? parent : 1;
  std::string path = RecordOf(t, p.ChosenParent);
  const size_t mark = path.find("<>");
  if (mark != std::string::npos) path.erase(mark);
  // "C:\Docs\" loses its last backslash but "C:\" keeps it, since "C:" alone means that drive's
  // current folder.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

std::string EntryFile(Tovrek& t, const std::string& folder, int e) {
  const cPopupMenu& cP = *t.popup.cP;
  const std::string key = cP.ItemKey(e);
  const std::string name = key.empty() ? cP.Caption(e) : key;
  return folder + (!folder.empty() && folder.back() == '\\' ? "" : "\\") + name;
}

void KeepBarAfterPopup(Tovrek& t) {
  t.bar.BarShown = true;
  t.bar.PauseAfterDialog = 2;
  t.bar.HighlightedPosition = 0;
  t.os.barWindows.Hide(BarWindow::PicIcoon);
}

}  // namespace tovrek
