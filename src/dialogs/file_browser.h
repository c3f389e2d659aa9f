// The one file browser (FrmBladeren) that every dialog uses to pick a
// file or a folder, with its previews, its icon picker and its small
// playlist editor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/browser_rules.h"
#include "platform/drawing.h"
#include "platform/window_ref.h"
#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

// How the browser closed.
enum class BrowseEnd { Open, Ok, Cancelled, NoProgram, None };

class FrmBladeren : public Form {
 public:
  explicit FrmBladeren(Tovrek& t);

  // ---- Set by the caller before the browser is shown ----
  std::string okTag;      // the mode (browse_mode)
  std::string formTag;    // "1" in the picture modes; the spacer icon's index afterwards
  std::string pattern;    // the file pattern of the normal file list ("" lists no files)
  // The mode's usual pattern, to which OptFileKeuze(0) returns; defaults to
  // `pattern` as it was when the browser was loaded.
  std::string usualPattern;
  int pictureKind = 0;    // PictureKind of the picture modes, 0 outside them
  int startIconIndex = 0; // the preview box's tag: where the icon picker starts

  // Picture-mode behaviour, filled by the picture chooser.
  std::function<void()> onPictureFileClick;  // after TxtSelectie is set
  std::function<bool()> onPictureNone;       // the none button; true when the browser closes with it
  std::function<void()> onPictureOk;         // after the selection is taken, before the browser hides
  std::function<void()> onPictureCancel;     // before the browser hides
  // The help button's own action in place of the mode's help page.
  std::function<void()> onHelp;

  // ---- Results ----
  BrowseEnd End() const { return end_; }
  std::string Selection() { return (*this)("TxtSelectie").text; }
  const std::string& Folder() const { return folder_; }
  int IconIndex() const { return iconIndex_; }
  // The icon count the picker found in the selection, and whether it shows
  // the built-in playlist icon or the shell's icon instead of an own one.
  int IconCount() const { return iconCount_; }
  std::string previewShown;  // what the preview box shows: "icon N", "picture", "shell", "playlist", ""

  // ---- Navigation ----
  // Moves the lists to a path's folder and selects its file; a folder that
  // cannot be entered sends the lists to the drive and root of AppFolder.
  void LocateFile(const std::string& path);
  bool SetFolder(const std::string& folder);  // false when it cannot be entered
  void SetDrive(const std::string& root);
  // Refills the active file list for the current folder and pattern.
  void RefreshFiles();
  // The file list in use (Bestandlijst(ActiveFileList)).
  Control& FileList();
  std::string SelectedFile();
  int ActiveFileList() const { return activeList_; }
  int EditState() const { return editState_; }
  const std::string& EditedPlaylist() const { return editedPlaylist_; }
  const std::string& EditedPlaylistName() const { return editedPlaylistName_; }

  void Load() override;
  void Activate() override;
  // The close box and Alt+F4 are Cancel in every mode and every editor state.
  void QueryClose() override;
  const Icon* PictureIcon(const Control& box) const override;
  const Picture* PicturePicture(const Control& box) const override;
  // The picture modes show the clicked picture in the preview box.
  void ShowPreviewPicture(std::unique_ptr<Picture> picture);

  // ---- Events ----
  void Drivelijst_Click();
  void Directorylijst_DblClick();
  void Directorylijst_KeyDown(int& keyCode);
  void TxtSelectie_KeyDown(int& keyCode);
  void Bestandlijst_Click(int index);
  void Bestandlijst_DblClick(int index);
  void Bestandlijst_KeyDown(int index, int& keyCode);
  void OptFileKeuze_Click(int index);
  void HScrollScrollen_Change();
  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdGeenProgrammma_Click();
  void CmdGeenAchtergrond_Click();
  void CmdHelp_Click();
  void CmbKnopkader_Click(int index);
  void TxtTrans_Change();
  void HScrollIndex_Change();
  void ChkGeenGeluid_Click();
  // Playlist editor.
  void CmdSpeellijsten_Click();
  void CmdBewerken_Click(int index);
  void CmdToevoegen_Click();
  void CmdVerwijderen_Click(int index);
  void CmdBewaren_Click();
  void CmdTerug_Click();
  void CmdSelecteer_Click(int index);
  void LijstMuziek_Click();
  // Files dropped from the multi-select list onto the editor list.
  void LijstMuziek_DragDrop();
  // Asks (text 251) whether a changed playlist is saved; Yes saves it.
  void AskSavePlaylist();
  void ShowIconPreview();
  // The icon picker on the selection, from the caller's starting index.
  void StartIconPicker() {
    iconIndex_ = startIconIndex;
    ShowIconPreview();
  }

 private:
  void Build();
  void BuildPictureControls();
  void BuildEditor();
  void FitButtonColumn();
  void FillDrives();
  void FillFolders();
  void AfterFolderChange(bool driveChange);
  void GivePointers(WindowRef window);
  void ClearPreview();
  void ShowEditor(bool shown);
  void LoadPlaylist(const std::string& path);
  void RenewPlaylistLabel();
  void NamePlaylist();
  void AddSelectedFiles();
  void PreviewSound(const std::string& path);
  // Ends a sound preview as the dialog closes; with sounds off nothing was
  // previewed, and music the user plays goes on.
  void StopPreview();
  void CancelDialog();
  void Close(BrowseEnd end);

  Tovrek& t_;
  std::string folder_;      // the folder the lists show
  std::string locatedName_; // the file name LocateFile looked for
  std::vector<std::string> folderEntries_;  // what Directorylijst lists, as paths
  int iconIndex_ = 0;
  std::unique_ptr<Icon> previewIcon_;
  const Icon* sharedPreviewIcon_ = nullptr;  // the built-in playlist icon
  std::unique_ptr<Picture> previewPicture_;
  int iconCount_ = 0;
  int activeList_ = 0;
  int editState_ = 0;
  std::string editedPlaylist_, editedPlaylistName_;
  int activations_ = 0;
  bool selectingAll_ = false;
  bool previewPlaying_ = false;
  BrowseEnd end_ = BrowseEnd::Open;
};

// What a caller asks of the browser outside the picture modes.
// Whether the bar takes input while the browser is open: the picture and
// shut-down program choosers disable it, so that a click on it cannot
// launch or drag while a choice for it is under way.
enum class BarWhileBrowsing { Left, Disabled };

struct BrowseRequest {
  std::string mode;         // browse_mode
  std::string start;        // the starting selection: a file or a folder
  std::string pattern;      // "" takes the mode's own pattern
  std::string caption;      // "" keeps the mode's own caption
  int startIconIndex = 0;
  BarWhileBrowsing bar = BarWhileBrowsing::Left;
};

struct BrowseAnswer {
  bool chosen = false;      // OK
  bool noProgram = false;   // the no-program button
  std::string selection;    // TxtSelectie
  std::string folder;       // the folder, as OK hands it on
  int iconIndex = 0;
};

// Sets the browser up for a request: mode, pattern, caption, the controls
// the mode shows, and the lists moved to the start.
void SetUpBrowser(Tovrek& t, FrmBladeren& b, const BrowseRequest& request);
// Shows a set-up browser modally, with the poll timer off and the bar
// refusing drops, and forgets it afterwards. The poll timer is switched on
// again only when it was on before.
void RunBrowser(Tovrek& t, FrmBladeren& b, BarWhileBrowsing bar = BarWhileBrowsing::Left);
BrowseAnswer Browse(Tovrek& t, const BrowseRequest& request);

// Whether a path names a playlist (".qpl" or ".m3u").
bool IsPlaylistName(const std::string& path);

// Shows the file browser in `mode` (the browser's mode code, "6" music,
// "10" language module, "-1" a program, and so on), starting at `start`.
// True when the user chose something; `chosen` is then its full path.
bool BrowseForFile(Tovrek& t, const std::string& mode, const std::string& start, std::string& chosen);

// The folder of the random wallpapers: the browser as a folder chooser
// (caption text 245, no previews, no files, a low dialog). True when a
// folder was chosen; `chosen` is then the folder.
bool BrowseForWallpaperFolder(Tovrek& t, const std::string& start, std::string& chosen);

// Lets the user choose the music selection in the browser's music mode.
// True when a choice was made (MuziekSelectie holds it), false when the
// browser was cancelled.
bool ShowMusicBrowser(Tovrek& t);

}  // namespace tovrek
