#include "actions/folder_menu.h"

#include "actions/build_popup.h"
#include "actions/menu_entry_path.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "media/play_media.h"
#include "media/start_sequence.h"

namespace tovrek {

namespace {

FolderMenuOutcome Finish(Tovrek& t) {
  ClearPopup(t);
  StartPollTimer(t);
  return FolderMenuOutcome::Done;
}

// The default entry of a cascade opens its folder, or plays its playlist.
FolderMenuOutcome OpenCascade(Tovrek& t, const std::string& path) {
  Item& run = t.items[t.items.RunSlot()];
  run.Programma = path;
  run.Tooltip = t.popup.cP->Caption(t.popup.ChosenParent);
  if (IsPlaylistRecord(t, path)) {
    run.Parameters = t.paths.UserName + "/" + t.paths.GroupName;
    run.Geluid = path;
    StartSequence(t, path);
    return Finish(t);
  }
  ClearPopup(t);
  // A shortcut to a folder that is gone: reported as a missing program is.
  if (!t.os.files.Exists(path)) {
    t.os.boxes.Show("'" + path + "'" + t.PaddedText(118), t.Text(999), BoxIcon::Error, BoxButtons::Ok,
                    BoxDefault::First);
    KeepBarAfterPopup(t);
    StartPollTimer(t);
    return FolderMenuOutcome::Done;
  }
  return FolderMenuOutcome::LaunchCurrent;
}

FolderMenuOutcome ActOnFolderChoice(Tovrek& t) {
  PopupState& p = t.popup;
  const int e = p.ChosenEntry;
  if (e <= 0) {
    KeepBarAfterPopup(t);
    return Finish(t);
  }
  if (e == 1) {
    ClearPopup(t);
    return FolderMenuOutcome::LaunchCurrent;
  }
  const std::string path = ChosenFolderOf(t, e);
  const int run = t.items.RunSlot();
  t.CurrentItem = run;
  t.items.ClearItem(run);
  if (p.cP->Default(e)) return OpenCascade(t, path);
  const std::string key = p.cP->ItemKey(e);
  Item& item = t.items[run];
  item.Tooltip = p.cP->Caption(e);
  item.Programma = EntryFile(t, path, e);
  item.Werkmap = path;
  if (p.RightClickEntry != 0) {
    // The extra entry is chosen as a left click on the entry would be: the
    // launch below hides the bar, so it is not kept on show.
    const bool extra = ShellContextMenu(t, item.Programma, t.os.input.CursorPos());
    ClearPopup(t);
    if (!extra) {
      KeepBarAfterPopup(t);
      return Finish(t);
    }
  }
  if (EndsWithNoCase(t.items[run].Programma, ".qpl") && !t.os.files.IsFolder(t.items[run].Programma)) {
    StartSequence(t, t.items[run].Programma);
    return Finish(t);
  }
  if (IsPlaylistRecord(t, path)) {
    PlayMedia(t, key);
    return Finish(t);
  }
  ClearPopup(t);
  return FolderMenuOutcome::LaunchCurrent;
}

}  // namespace

FolderMenuOutcome ShowFolderMenu(Tovrek& t) {
  BuildPopup(t, popup_kind::Folder);
  ShowBarPopup(t);
  return ActOnFolderChoice(t);
}

}  // namespace tovrek
