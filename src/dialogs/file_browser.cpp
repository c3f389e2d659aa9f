/*
 * Handles the events of the browser form. Navigation goes through SetFolder, which checks the new
 * folder, stores it in folder_ and refills the drive, folder and file lists from it. A click on a
 * file writes the full path to TxtSelectie, and the previews and the form's owner read it back
 * through Selection(). editState_ and activeList_ are shared with the playlist editor and decide
 * whether a click previews a file, loads a playlist or picks files to add. The picture modes hook
 * in through the onPicture callbacks. The closing handlers end in Close, which records the outcome
 * before the form unloads.
 */
#include "dialogs/file_browser.h"

#include <algorithm>

#include "actions/help_pages.h"
#include "bar/bar_geometry.h"
#include "bar/bar_painting.h"
#include "bar/bar_show.h"
#include "bar/transparency.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/dialog_pointers.h"
#include "media/play_media.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr int kVkReturn = 13;

// Files of a folder matching any part of a ";" pattern list, sorted as a
// file list box shows them, each name once.
std::vector<std::string> MatchingFiles(Files& files, const std::string& folder, const std::string& patterns) {
  std::vector<std::string> names;
  for (const std::string& p : SplitPatterns(patterns))
    for (const FolderEntry& e : files.List(folder, p))
      if (!e.isFolder) names.push_back(e.name);
  // A file that matches two parts of the list, say "*.exe" and "*.*", has been collected twice by
  // now. Sorting without regard to case puts the copies side by side, which std::unique needs
  // because it only compares neighbours.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  names.erase(std::unique(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return EqualsNoCase(a, b); }),
              names.end());
  return names;
}

// Nonzero rather than positive: AfterFolderChange also knows a kind of -1, and that one counts as
// a picture mode too.
bool IsPictureMode(const FrmBladeren& b) { return b.pictureKind != 0; }

}  // namespace

// ---- Loading and activation ------------------------------------------------

void FrmBladeren::Load() {
  t_.bar.DialogUsed = dialog_used::Dialog;
  activeList_ = 0;
  end_ = BrowseEnd::Open;
  if (usualPattern.empty()) usualPattern = pattern;
  (*this)("TxtTrans").text = std::to_string(t_.options.Trans);
  (*this)("HScrollIndex").value = std::clamp<int>(t_.options.Trans, 0, 100);
  // Runs only when nothing has set a folder yet. The added backslash makes LocateFile take all of
  // AppFolder as the folder and an empty name as the file, so no file gets selected.
  if (folder_.empty()) LocateFile(t_.core.AppFolder + "\\");
  FitButtonColumn();
}

void FrmBladeren::Activate() {
  // The first activation may bring the bar up first; later ones only
  // bring the dialog forward.
  const WindowRef window = t_.os.forms.WindowOf(*this);
  BringToFront(t_, window, activations_ == 0 ? t_.options.Focus1 : 2);
  // The count goes up only after BringToFront has used it. Once it is above 0, CmbKnopkader_Click
  // stops ignoring its events.
  if (activations_++ > 0) return;
  GivePointers(window);
  // A music browser showing playlists opens with the editor on the chosen
  // playlist.
  if ((okTag == browse_mode::Sound || okTag == browse_mode::Music) && pattern == kPlaylistPattern) {
    CmdSpeellijsten_Click();
    // Comes after the editor is opened because LocateFile replays the click on the file, and
    // Bestandlijst_Click loads a playlist only in editState_ 1.
    LocateFile(Selection());
  }
}

// Buttons and the playlist editor's list take the program's pointer; check
// boxes, option buttons and the selection box the check, option and pen.
void FrmBladeren::GivePointers(WindowRef window) {
  const DialogPointers p = PointersFor(t_, window);
  for (const auto& c : Controls()) {
    const ControlKind kind = c->kind;
    if (kind == ControlKind::CommandButton || kind == ControlKind::CheckBox || kind == ControlKind::OptionButton)
      c->pointer = p.ForKind(kind);
  }
  (*this)("LijstMuziek").pointer = p.program;
  (*this)("TxtSelectie").pointer = p.pen;
}

// Calls CancelDialog directly, since CmdAnnuleer_Click would only step back while the playlist
// editor is open and leave the form up.
void FrmBladeren::QueryClose() { CancelDialog(); }

// ---- Drives and folders ------------------------------------------------------

void FrmBladeren::FillDrives() {
  Control& drives = (*this)("Drivelijst");
  drives.list.clear();
  drives.listIndex = -1;
  const std::string current = DriveRootOf(folder_);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string root = std::string(1, letter) + ":\\";
    const int type = t_.os.system.DriveType(root);
    if (type == drive::Unknown || type == drive::NoRootDir) continue;
    // The index is taken before the drive is added, so the current size is the place it is about
    // to get. With only C: and D: present and a folder on D:, the list holds one entry when D: is
    // reached, and listIndex becomes 1.
    if (EqualsNoCase(root, current)) drives.listIndex = static_cast<int>(drives.list.size());
    drives.list.push_back(std::string(1, static_cast<char>(letter + ('a' - 'A')) ) + ":");
  }
  // Stays blank when the folder names no drive letter or its drive is not in the list.
  drives.text = drives.listIndex >= 0 ? drives.list[static_cast<size_t>(drives.listIndex)] : "";
}

void FrmBladeren::FillFolders() {
  Control& folders = (*this)("Directorylijst");
  folders.list.clear();
  // folderEntries_ runs parallel to the list box: the box shows "[name]" and the same index here
  // holds the full path. Whatever adds a row to one must add it to the other, or a double-click
  // opens the wrong folder.
  folderEntries_.clear();
  folders.listIndex = -1;
  const std::string parent = ParentFolder(FolderForResult(folder_));
  // A drive root such as "C:\" is 3 characters long and gets no ".." row.
  if (!parent.empty() && folder_.size() > 3) {
    folders.list.push_back("..");
    // A bare "C:" gets its backslash back, because Windows reads "C:" alone as the current folder
    // of that drive, not as its root.
    folderEntries_.push_back(parent.size() == 2 ? parent + "\\" : parent);
  }
  // Subfolders are sorted on their own so that ".." stays in the first row.
  std::vector<std::string> names;
  for (const FolderEntry& e : t_.os.files.List(folder_, "*"))
    if (e.isFolder) names.push_back(e.name);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  for (const std::string& n : names) {
    folders.list.push_back("[" + n + "]");
    folderEntries_.push_back(JoinSelection(folder_, n));
  }
  (*this)("LblMap").caption = folder_;
}

// Nothing is changed until the folder has passed the check, so a false result leaves folder_ and
// the three lists as they were. "d:" is accepted and becomes "d:\"; an empty or blank text is
// refused.
bool FrmBladeren::SetFolder(const std::string& folder) {
  std::string path = Trim(folder);
  if (path.size() == 2 && path[1] == ':') path += "\\";
  if (path.empty() || !t_.os.files.IsFolder(path)) return false;
  folder_ = path;
  FillDrives();
  FillFolders();
  RefreshFiles();
  return true;
}

void FrmBladeren::SetDrive(const std::string& root) { SetFolder(root); }

void FrmBladeren::RefreshFiles() {
  Control& list = FileList();
  // The multi-select list, number 1, always offers the media files, whatever pattern the mode or
  // the option buttons have set.
  const std::string patterns = activeList_ == 1 ? kMediaPatternWithoutCd : pattern;
  list.list = patterns.empty() ? std::vector<std::string>{} : MatchingFiles(t_.os.files, folder_, patterns);
  list.listIndex = -1;
  // The selection flags must stay as many as the rows, one for each file name.
  list.selected.assign(list.list.size(), false);
}

Control& FrmBladeren::FileList() { return (*this)("Bestandlijst", activeList_); }

// Gives the name without its folder, or an empty text when no row is chosen, as after each refill.
// Callers take the empty text to mean that only a folder is selected.
std::string FrmBladeren::SelectedFile() {
  const Control& list = FileList();
  if (list.listIndex < 0 || list.listIndex >= static_cast<int>(list.list.size())) return {};
  return list.list[static_cast<size_t>(list.listIndex)];
}

// Splits at the last backslash: "C:\a\b.wav" gives the folder "C:\a" and the name "b.wav". A
// folder therefore has to be passed with a trailing backslash, or its last part is looked for as a
// file. When the name is not in the list, the lists still move but no row is selected.
void FrmBladeren::LocateFile(const std::string& path) {
  const size_t cut = path.rfind('\\');
  const std::string folder = cut == std::string::npos ? "" : path.substr(0, cut);
  // Kept after the search so that OptFileKeuze_Click can find the same file again when the pattern
  // changes.
  locatedName_ = cut == std::string::npos ? path : path.substr(cut + 1);
  if (!SetFolder(folder.size() == 2 ? folder + "\\" : folder)) SetFolder(DriveRootOf(t_.core.AppFolder));
  Control& list = FileList();
  for (size_t i = 0; i < list.list.size(); ++i) {
    if (!EqualsNoCase(list.list[i], locatedName_)) continue;
    list.listIndex = static_cast<int>(i);
    // The click handler is called directly so that the selection box, the preview and the OK
    // button follow the row just set.
    Bestandlijst_Click(activeList_);
    return;
  }
}

void FrmBladeren::AfterFolderChange(bool driveChange) {
  Control& ok = (*this)("CmdOK");
  (*this)("TxtSelectie").text = folder_;
  // Folder mode keeps OK after every move. Mode "1" keeps it after a folder change but loses it
  // after a drive change, and with pictureKind -1 it loses it either way. In the remaining modes
  // OK goes off, and a click on a file turns it on again.
  const bool keepOk = okTag == browse_mode::Folder || (!driveChange && okTag == browse_mode::Program && pictureKind != -1);
  ok.enabled = keepOk;
  if (pictureKind == 1) (*this)("ChkTile").enabled = false;
  if (!ok.enabled) ClearPreview();
}

void FrmBladeren::Drivelijst_Click() {
  const Control& drives = (*this)("Drivelijst");
  if (drives.listIndex < 0 || drives.listIndex >= static_cast<int>(drives.list.size())) return;
  // The list shows "c:", which becomes "C:\" here, because SetFolder needs the root and not the
  // bare drive.
  const std::string root = Upper(drives.list[static_cast<size_t>(drives.listIndex)].substr(0, 2)) + "\\";
  const std::string before = folder_;
  // In states 2 and 3 the playlist stays as it is while the user moves between folders. In state 1
  // unsaved changes are offered for saving before LoadPlaylist("") takes their place.
  if (editState_ <= 1) {
    AskSavePlaylist();
    if (editState_ == 1) LoadPlaylist("");
  }
  // A drive that cannot be read leaves the lists where they were.
  if (!SetFolder(root)) {
    folder_ = before;
    // The user's click has already moved the drive box, so it is refilled to show the drive of the
    // folder still in use.
    FillDrives();
    return;
  }
  AfterFolderChange(true);
}

void FrmBladeren::Directorylijst_DblClick() {
  if (okTag.empty()) return;
  const Control& folders = (*this)("Directorylijst");
  // The row number indexes folderEntries_ and not the captions, which carry brackets or "..".
  if (folders.listIndex < 0 || folders.listIndex >= static_cast<int>(folderEntries_.size())) return;
  if (editState_ <= 1) {
    AskSavePlaylist();
    if (editState_ == 1) LoadPlaylist("");
  }
  if (SetFolder(folderEntries_[static_cast<size_t>(folders.listIndex)])) AfterFolderChange(false);
}

void FrmBladeren::Directorylijst_KeyDown(int& keyCode) {
  if (keyCode != kVkReturn) return;
  keyCode = 0;
  Directorylijst_DblClick();
}

// Enter in the selection box takes the text as a folder (or a drive); a
// text that names neither puts the lists' own selection back.
void FrmBladeren::TxtSelectie_KeyDown(int& keyCode) {
  if (keyCode != kVkReturn) return;
  keyCode = 0;
  // In this state the box holds the name of a new playlist rather than a folder, and CmdOK_Click
  // passes it on to NamePlaylist.
  if (editState_ == 2) {
    CmdOK_Click();
    return;
  }
  Control& box = (*this)("TxtSelectie");
  const std::string typed = Trim(box.text);
  if (SetFolder(typed)) {
    AfterFolderChange(false);
    return;
  }
  box.text = JoinSelection(folder_, SelectedFile());
}

// ---- The file lists ----------------------------------------------------------

void FrmBladeren::Bestandlijst_Click(int index) {
  // Both file lists share this handler, and only the one in use counts. While selectingAll_ is
  // set, clicks have no effect at all.
  if (selectingAll_ || index != activeList_) return;
  const std::string file = SelectedFile();
  if (file.empty()) return;
  const std::string selection = JoinSelection(folder_, file);
  (*this)("TxtSelectie").text = selection;
  // When files are being picked for a playlist, a click only makes the add button usable; it
  // starts no preview and leaves OK alone.
  if (editState_ == 3) {
    (*this)("CmdToevoegen").enabled = true;
    return;
  }
  if (IsPictureMode(*this) && onPictureFileClick) onPictureFileClick();
  if ((okTag == browse_mode::Sound || okTag == browse_mode::Music) && editState_ == 0) PreviewSound(selection);
  if (!IsPictureMode(*this) && HasIconsToPick(file)) {
    // Each newly clicked file starts again at the caller's index, not at the icon last viewed in
    // another file. ShowIconPreview lowers it when the file has fewer icons.
    iconIndex_ = startIconIndex;
    ShowIconPreview();
  } else if (!IsPictureMode(*this)) {
    ClearPreview();
  }
  if (editState_ == 1) {
    if (EndsWithNoCase(file, ".qpl") || EndsWithNoCase(file, ".m3u")) {
      // Clicking the playlist that is already loaded neither asks about saving nor loads it again.
      if (!EqualsNoCase(selection, editedPlaylist_)) {
        AskSavePlaylist();
        LoadPlaylist(selection);
      }
    }
    return;
  }
  // A picture the chooser refused keeps OK as the chooser left it.
  if (!IsPictureMode(*this) || !onPictureFileClick) (*this)("CmdOK").enabled = true;
}

void FrmBladeren::Bestandlijst_DblClick(int index) {
  if (index != activeList_) return;
  if (editState_ == 3) {
    CmdToevoegen_Click();
    return;
  }
  // Tests the button as well as the row, so a double-click cannot accept a file while OK is
  // disabled.
  if (!SelectedFile().empty() && (*this)("CmdOK").enabled) CmdOK_Click();
}

void FrmBladeren::Bestandlijst_KeyDown(int index, int& keyCode) {
  if (keyCode != kVkReturn) return;
  keyCode = 0;
  Bestandlijst_DblClick(index);
}

void FrmBladeren::OptFileKeuze_Click(int index) {
  pattern = index == 0 ? usualPattern : kAllFilesPattern;
  RefreshFiles();
  Control& list = FileList();
  // The refill dropped the selection, so the file LocateFile last looked for is selected again by
  // name. Bestandlijst_Click is not called here, unlike in LocateFile, so no preview is started.
  for (size_t i = 0; i < list.list.size(); ++i) {
    if (!EqualsNoCase(list.list[i], locatedName_)) continue;
    list.listIndex = static_cast<int>(i);
    (*this)("CmdOK").enabled = true;
    return;
  }
  (*this)("CmdOK").enabled = okTag == browse_mode::Folder;
  ClearPreview();
}

void FrmBladeren::PreviewSound(const std::string& path) {
  if (t_.options.GeenGeluid == 1) return;
  StopAllMedia(t_);
  PlayMedia(t_, path);
  previewPlaying_ = true;
}

// The browser closes the sound it previewed; music it did not start plays on.
void FrmBladeren::StopPreview() {
  if (!previewPlaying_) return;
  previewPlaying_ = false;
  StopAllMedia(t_);
}

// ---- The icon picker -------------------------------------------------------------

const Icon* FrmBladeren::PictureIcon(const Control& box) const {
  if (box.name != "PicIcoonSelectie") return nullptr;
  // previewIcon_ is owned by the form, while sharedPreviewIcon_ only points at the graphics
  // object's playlist icon and must not be deleted here. The owned one wins when it is set.
  return previewIcon_ ? previewIcon_.get() : sharedPreviewIcon_;
}

const Picture* FrmBladeren::PicturePicture(const Control& box) const {
  return box.name == "PicIcoonSelectie" ? previewPicture_.get() : nullptr;
}

void FrmBladeren::ShowPreviewPicture(std::unique_ptr<Picture> picture) {
  // The owned icon, the shared icon and the picture exclude each other, so setting one means
  // clearing the other two.
  previewIcon_.reset();
  sharedPreviewIcon_ = nullptr;
  previewPicture_ = std::move(picture);
  previewShown = previewPicture_ ? "picture" : "";
  (*this)("PicIcoonSelectie").caption = previewShown + " " + Selection();
}

void FrmBladeren::ClearPreview() {
  previewShown.clear();
  previewIcon_.reset();
  sharedPreviewIcon_ = nullptr;
  previewPicture_.reset();
  (*this)("PicIcoonSelectie").caption.clear();
  iconCount_ = 0;
  Control& scroll = (*this)("HScrollScrollen");
  scroll.enabled = false;
  scroll.maximum = 0;
  scroll.value = 0;
  if (!IsPictureMode(*this)) (*this)("LblSelecteerIcoon").caption.clear();
}

void FrmBladeren::ShowIconPreview() {
  const std::string selection = Selection();
  iconCount_ = t_.os.graphics.IconCount(selection);
  Control& scroll = (*this)("HScrollScrollen");
  // Icons count from 0. With 4 icons the maximum is 3 and a starting index of 5 is lowered to 3;
  // the label then shows 4 as the position and 3 as the index. Without icons the maximum and the
  // index are 0 and the scroll bar is off.
  scroll.maximum = std::max(0, iconCount_ - 1);
  scroll.enabled = iconCount_ > 1;
  if (iconIndex_ > scroll.maximum) iconIndex_ = scroll.maximum;
  scroll.value = iconIndex_;
  // Kinds 1 and 2 leave the label alone and get no substitute icon when the file has none of its
  // own.
  const bool barModes = pictureKind == 1 || pictureKind == 2;
  Control& label = (*this)("LblSelecteerIcoon");
  if (!barModes)
    label.caption = t_.PaddedText(404) + std::to_string(iconCount_ > 0 ? iconIndex_ + 1 : 0) + t_.PaddedText(405) +
                    std::to_string(iconCount_) + ". (" + t_.Text(152) + " = " + std::to_string(iconIndex_) + ")";
  previewPicture_.reset();
  sharedPreviewIcon_ = nullptr;
  previewIcon_ = t_.os.graphics.ExtractIconFrom(selection, iconIndex_, IconSize::Large);
  Control& box = (*this)("PicIcoonSelectie");
  if (previewIcon_) {
    previewShown = "icon " + std::to_string(iconIndex_);
  } else if (barModes) {
    previewShown.clear();
  } else {
    // Replaces the count written above, as no icon could be extracted. A playlist then gets the
    // built-in icon, another existing file the shell's icon, and anything else an empty box.
    label.caption = t_.Text(309);
    if (EndsWithNoCase(selection, ".qpl")) {
      sharedPreviewIcon_ = t_.os.graphics.PlaylistIcon();
      previewShown = "playlist";
    } else if (t_.os.files.Exists(selection) && (previewIcon_ = t_.os.graphics.FileIcon(selection, IconSize::Large))) {
      previewShown = "shell";
    } else {
      previewShown.clear();
    }
  }
  box.caption = previewShown + " " + selection;  // a new caption repaints the box
}

void FrmBladeren::HScrollScrollen_Change() {
  iconIndex_ = (*this)("HScrollScrollen").value;
  ShowIconPreview();
}

// ---- Closing ---------------------------------------------------------------

void FrmBladeren::Close(BrowseEnd end) {
  // Set before Unload so that End() already tells the outcome when the form goes down.
  end_ = end;
  Unload();
}

void FrmBladeren::CmdOK_Click() {
  if (editState_ == 2) {
    NamePlaylist();
    return;
  }
  AskSavePlaylist();
  // In state 3 the chosen row is a file meant for the playlist, not the browser's result, so OK
  // hands on the folder instead.
  const std::string file = editState_ == 3 ? std::string() : SelectedFile();
  Control& box = (*this)("TxtSelectie");
  box.text = file.empty() ? FolderForResult(folder_) : SelectionForResult(folder_, file);
  // These two modes need a file. With only a folder selected, OK leaves the browser open.
  if (file.empty() && (okTag == browse_mode::ShutDownProgram || okTag == browse_mode::Icon)) return;
  if (okTag == browse_mode::SpacerIcon) {
    if (file.empty()) box.text.clear();
    // The caller reads the icon's index from formTag; "-1" together with an empty selection means
    // no icon.
    formTag = file.empty() ? "-1" : std::to_string(iconIndex_);
  }
  if (okTag == browse_mode::Music) {
    // The two music options are stored on OK; CancelDialog does not touch them.
    t_.options.MuziekStart = static_cast<uint8_t>((*this)("ChkMuziekStart").value);
    t_.options.MuziekRandom = static_cast<uint8_t>((*this)("ChkMuziekRandom").value);
  }
  if (IsPictureMode(*this) && onPictureOk) onPictureOk();
  StopPreview();
  Close(BrowseEnd::Ok);
}

void FrmBladeren::CmdAnnuleer_Click() {
  // Inside the playlist editor Cancel goes one step back; it closes the browser only in state 0.
  if (editState_ > 0) {
    CmdTerug_Click();
    return;
  }
  CancelDialog();
}

void FrmBladeren::CancelDialog() {
  AskSavePlaylist();
  if (IsPictureMode(*this) && onPictureCancel) onPictureCancel();
  StopPreview();
  Close(BrowseEnd::Cancelled);
}

void FrmBladeren::CmdGeenProgrammma_Click() { Close(BrowseEnd::NoProgram); }

void FrmBladeren::CmdGeenAchtergrond_Click() {
  if (onPictureNone && !onPictureNone()) return;
  Close(BrowseEnd::None);
}

void FrmBladeren::CmdHelp_Click() {
  if (onHelp) {
    onHelp();
    return;
  }
  const HelpTopic help = BrowserHelp(okTag, pictureKind);
  if (help.page[0] != '\0') ShowHelp(t_, help);
}

// ---- Bar appearance: frames and transparency ------------------------------------

void FrmBladeren::CmbKnopkader_Click(int index) {
  if (activations_ == 0) return;  // the set-up of the combos raises this
  const Control& combo = (*this)("CmbKnopkader", index);
  const int value = FrameValueOfPosition(combo.listIndex < 0 ? 0 : combo.listIndex);
  if (index == 0) {
    if (pictureKind == 1) t_.options.Knopkader = static_cast<uint8_t>(value);
    if (pictureKind == 2) t_.options.Markeerkader = static_cast<uint8_t>(value);
    PreviewBar(t_);
  } else {
    t_.options.Balkkader = static_cast<uint8_t>(value);
    // For 0 the whole bar is previewed afresh; any other value only draws the frame onto the bar's
    // canvas, at the bar window's present size.
    if (value == 0) {
      PreviewBar(t_);
    } else {
      Canvas& canvas = t_.os.barWindows.CanvasOf(BarWindow::FrmTovrek);
      const PixelBox box = t_.os.barWindows.Placement(BarWindow::FrmTovrek);
      DrawFrame(value, box.width, box.height, canvas);
      canvas.Refresh();
    }
  }
  (*this)("CmdOK").enabled = true;
}

void FrmBladeren::TxtTrans_Change() {
  Control& box = (*this)("TxtTrans");
  const int value = TransparencyFromText(box.text);
  // Written only when it differs, so a change event raised by this line finds equal text and goes
  // no further. "-150" becomes 150, is capped at 100 and shows as "100".
  if (box.text != std::to_string(value)) box.text = std::to_string(value);
  (*this)("HScrollIndex").value = value;
  t_.options.Trans = static_cast<int16_t>(value);
  SetTransparency(t_, t_.os.barWindows.Ref(BarWindow::FrmTovrek), TransparencyAlpha(value));
}

void FrmBladeren::HScrollIndex_Change() {
  (*this)("TxtTrans").text = std::to_string((*this)("HScrollIndex").value);
  TxtTrans_Change();
}

void FrmBladeren::ChkGeenGeluid_Click() {
  // The option still holds the old setting here: 0 means sounds were on, so whatever plays is
  // stopped before they may be switched off.
  if (t_.options.GeenGeluid == 0) StopAllMedia(t_);
  const int value = (*this)("ChkGeenGeluid").value;
  if (value == t_.options.GeenGeluid) return;
  t_.options.GeenGeluid = static_cast<uint8_t>(value);
  SaveOptions(t_);
}

}  // namespace tovrek
