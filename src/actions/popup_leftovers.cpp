#include "actions/popup_leftovers.h"

#include "core/paths.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"

namespace tovrek {

void ClearClosedPopupState(Tovrek& t) {
  PopupState& p = t.popup;
  if (p.lstfiles.empty() && p.PopupKind == popup_kind::None) return;
  // A menu still being tracked (a tick inside its loop) keeps its state.
  if (p.cP && p.cP->Tracking()) return;
  p.FolderFilters.clear();
  p.lstfiles.clear();
  p.listedFolder.clear();
  if (p.cP) p.cP->Clear();
  p.cP.reset();
  p.images.reset();
  p.background.reset();
  p.kindIcons.clear();
  p.EntryItem.clear();
  p.FilledFolders.clear();
  p.FilledPlaylists.clear();
  p.records.clear();
  p.PopupKind = popup_kind::None;
  // The paths are kept in memory now; a record file an older run left goes.
  t.os.files.Delete(JoinPath(t.core.AppFolder, kMenuRecordFile));
}

}  // namespace tovrek
