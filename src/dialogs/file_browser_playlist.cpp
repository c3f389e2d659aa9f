// The file browser's playlist editor: EditState 0 (closed), 1 (playlists
// listed, one loaded), 2 (naming a new playlist), 3 (adding files).
#include <algorithm>

#include "actions/wait_for_program.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/file_browser.h"
#include "dialogs/file_browser_layout.h"

namespace tovrek {

namespace {

// Lets the user build and change playlists inside the file browser, as a set of button handlers
// steered by editState_. Opening the editor widens the form and lists playlists; loading one
// copies its lines into LijstMuziek, where adding and removing work on that copy until a save
// writes it back. The enabled state of CmdBewaren doubles as the mark of unsaved changes, so
// handlers that drop or reload the copy first go through AskSavePlaylist. CmdTerug_Click undoes
// one state at a time.
constexpr int kShowNormal = 1;
constexpr int kEditorWidening = browser_layout::kEditorWidth + 100;

// Control name and index as text; an empty index becomes -1 in IndexOf, for a control that is not
// part of an array. IndexOf reads one digit only.
const char* const kEditorButtons[][2] = {{"CmdBewerken", "0"}, {"CmdBewerken", "1"}, {"CmdToevoegen", ""},
                                         {"CmdVerwijderen", "0"}, {"CmdVerwijderen", "1"}, {"CmdBewaren", ""},
                                         {"CmdTerug", ""}};

int IndexOf(const char* text) { return *text ? text[0] - '0' : -1; }

}  // namespace

// The width changes by 3600 + 100 = 3700 each time, so calls must alternate between true and
// false; two openings in a row would widen the form twice. The editState_ checks in the callers
// see to that.
void FrmBladeren::ShowEditor(bool shown) {
  (*this)("LblMuzieklijst").visible = shown;
  (*this)("LijstMuziek").visible = shown;
  for (const auto& b : kEditorButtons) (*this)(b[0], IndexOf(b[1])).visible = shown;
  (*this)("CmdSpeellijsten").visible = !shown;
  width += shown ? kEditorWidening : -kEditorWidening;
  screenLeft = -1;  // centred again
}

// No playlist is loaded yet, so only making a new one and going back are enabled.
void FrmBladeren::CmdSpeellijsten_Click() {
  if (editState_ != 0) return;
  editState_ = 1;
  ShowEditor(true);
  pattern = kPlaylistPattern;
  RefreshFiles();
  (*this)("CmdBewerken", 0).enabled = false;
  (*this)("CmdBewerken", 1).enabled = true;
  (*this)("CmdTerug").enabled = true;
  for (const char* name : {"CmdToevoegen", "CmdBewaren"}) (*this)(name).enabled = false;
  for (int i = 0; i < 2; ++i) (*this)("CmdVerwijderen", i).enabled = false;
  (*this)("CmdOK").enabled = false;
}

// Fills the editor list with every line of the playlist as it stands;
// an empty path empties the editor.
void FrmBladeren::LoadPlaylist(const std::string& path) {
  Control& list = (*this)("LijstMuziek");
  list.list.clear();
  list.selected.clear();
  list.listIndex = -1;
  // CmdTerug_Click passes editedPlaylist_ itself as path; assigning it to itself is harmless, but
  // clearing it before this line would lose the path.
  editedPlaylist_ = path;
  editedPlaylistName_.clear();
  (*this)("CmdBewaren").enabled = false;
  (*this)("CmdVerwijderen", 0).enabled = false;
  const bool loaded = !path.empty();
  (*this)("CmdToevoegen").enabled = loaded;
  (*this)("CmdVerwijderen", 1).enabled = loaded;
  (*this)("CmdBewerken", 0).enabled = loaded;
  if (!loaded) {
    (*this)("LblMuzieklijst").caption.clear();
    return;
  }
  std::string content;
  if (t_.text.Read(path, content)) list.list = SplitLines(content);
  list.selected.assign(list.list.size(), false);
  const std::string name = FileNamePart(path);
  // Drops a dot and three letters: "party.qpl" has 9 characters and gives "party". A name of four
  // characters or fewer gives an empty one.
  editedPlaylistName_ = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
  RenewPlaylistLabel();
}

void FrmBladeren::RenewPlaylistLabel() {
  const Control& list = (*this)("LijstMuziek");
  (*this)("LblMuzieklijst").caption =
      t_.Text(282) + ": " + editedPlaylistName_ + " (" + std::to_string(list.list.size()) + ")";
}

// Does nothing unless the save button is enabled. Answering No drops the mark as well, so the same
// changes are not asked about twice.
void FrmBladeren::AskSavePlaylist() {
  Control& save = (*this)("CmdBewaren");
  if (!save.enabled) return;
  const BoxAnswer a = t_.os.boxes.Show(t_.Text(251), t_.Text(999), BoxIcon::Question, BoxButtons::YesNo);
  if (a == BoxAnswer::Yes) CmdBewaren_Click();
  save.enabled = false;
}

void FrmBladeren::CmdBewaren_Click() {
  if (editedPlaylist_.empty()) return;
  // WriteAll goes through a file beside the playlist, so a failed save
  // leaves the old playlist whole.
  if (t_.text.Write(editedPlaylist_, JoinLines((*this)("LijstMuziek").list)))
    (*this)("CmdBewaren").enabled = false;
  else
    t_.os.boxes.Show(t_.Text(282) + ": " + editedPlaylistName_, t_.Text(999), BoxIcon::Error, BoxButtons::Ok);
}

// Index 0 opens a playlist in Notepad, index 1 starts naming a new one. With the editor closed,
// index 0 takes the selected file and neither waits nor reloads.
void FrmBladeren::CmdBewerken_Click(int index) {
  if (index == 0) {
    if (editState_ == 0 && SelectedFile().empty()) return;
    if (editState_ == 1) AskSavePlaylist();
    const std::string playlist = editState_ == 1 && !editedPlaylist_.empty() ? editedPlaylist_ : Selection();
    // Quoted, so that a name with blanks reaches Notepad as one file. The
    // children running before it are noted, so that the wait is for Notepad.
    // The browser, the foreground window at its button's click, leaves the
    // top of the windows to Notepad.
    if (editState_ == 1) NoteChildrenBeforeLaunch(t_);
    const WindowRef browser = t_.os.windows.ForegroundWindow();
    t_.os.shell.Execute("Open", "Notepad.exe", "\"" + playlist + "\"", std::string(), kShowNormal);
    if (browser != 0) t_.os.windows.SetZOrder(browser, ZOrder::NotTopmost);
    if (editState_ == 1) {
      // The earlier value is put back after the wait, not a plain 0, since it may have been set
      // already.
      const uint8_t before = t_.launch.BarInactive;
      t_.launch.BarInactive = 1;
      WaitForLaunchedProgram(t_);
      t_.launch.BarInactive = before;
      // Read again from disk, as the file may have been changed in Notepad.
      LoadPlaylist(playlist);
    }
    return;
  }
  // Must come before the loop that disables every editor button, because that would also wipe the
  // mark of unsaved changes.
  if (editState_ == 1) AskSavePlaylist();
  Control& box = (*this)("TxtSelectie");
  box.text.clear();
  SetFocus(box);
  editState_ = 2;
  for (const auto& b : kEditorButtons) (*this)(b[0], IndexOf(b[1])).enabled = false;
  (*this)("CmdTerug").enabled = true;
  (*this)("CmdOK").enabled = true;
}

// OK while naming a new playlist. A name that exists already is not
// emptied: that playlist is loaded as a click on it would.
void FrmBladeren::NamePlaylist() {
  Control& box = (*this)("TxtSelectie");
  const std::string name = NewPlaylistFileName(box.text);
  // No usable name: the state stays 2 and the user can type again.
  if (name.empty()) {
    SetFocus(box);
    return;
  }
  const std::string path = JoinSelection(folder_, name);
  if (!t_.os.files.Exists(path) && !t_.os.files.WriteAll(path, "")) {
    t_.os.boxes.Show(t_.Text(282) + ": " + name, t_.Text(999), BoxIcon::Error, BoxButtons::Ok);
    SetFocus(box);
    return;
  }
  editState_ = 1;
  for (const auto& b : kEditorButtons) (*this)(b[0], IndexOf(b[1])).enabled = true;
  (*this)("CmdOK").enabled = false;
  // Emptied so that the comparison after LocateFile shows whether that call has loaded the new
  // path; if not, it is loaded directly.
  editedPlaylist_.clear();
  LocateFile(path);
  if (!EqualsNoCase(editedPlaylist_, path)) LoadPlaylist(path);
  (*this)("CmdBewerken", 1).enabled = true;
}

// The first click switches to the list for adding, and later clicks add what is selected there.
// Without a loaded playlist there is nothing to add to.
void FrmBladeren::CmdToevoegen_Click() {
  if (editState_ == 3) {
    AddSelectedFiles();
    return;
  }
  if (editState_ != 1 || editedPlaylist_.empty()) return;
  editState_ = 3;
  activeList_ = 1;
  (*this)("Bestandlijst", 0).visible = false;
  (*this)("Bestandlijst", 1).visible = true;
  RefreshFiles();
  for (int i = 0; i < 2; ++i) {
    (*this)("CmdSelecteer", i).visible = true;
    (*this)("CmdSelecteer", i).enabled = true;
  }
  (*this)("CmdToevoegen").enabled = false;
  (*this)("CmdOK").enabled = false;
}

// Appends full paths, without checking for duplicates. The current row counts as chosen even when
// it is not marked; list and selected grow together so that their indexes keep matching.
void FrmBladeren::AddSelectedFiles() {
  Control& files = (*this)("Bestandlijst", 1);
  Control& list = (*this)("LijstMuziek");
  bool added = false;
  for (size_t i = 0; i < files.list.size(); ++i) {
    const bool chosen = (i < files.selected.size() && files.selected[i]) || static_cast<int>(i) == files.listIndex;
    if (!chosen) continue;
    list.list.push_back(JoinSelection(folder_, files.list[i]));
    list.selected.push_back(false);
    added = true;
  }
  if (!added) return;
  (*this)("CmdBewaren").enabled = true;
  (*this)("CmdVerwijderen", 0).enabled = true;
  RenewPlaylistLabel();
}

void FrmBladeren::LijstMuziek_DragDrop() {
  if (editState_ == 3) AddSelectedFiles();
}

void FrmBladeren::CmdSelecteer_Click(int index) {
  Control& files = (*this)("Bestandlijst", 1);
  selectingAll_ = true;
  files.selected.assign(files.list.size(), index == 1);
  // AddSelectedFiles also takes the current row, so clearing the marks alone would leave one file
  // chosen.
  if (index == 0) files.listIndex = -1;
  selectingAll_ = false;
  (*this)("CmdToevoegen").enabled = index == 1 && !files.list.empty();
}

void FrmBladeren::LijstMuziek_Click() {
  if (editState_ == 1 || editState_ == 3) (*this)("CmdVerwijderen", 0).enabled = true;
}

// Index 0 takes rows out of the editor's copy only: of rows 0 to 3, with 1 marked and 3 current, 0
// and 2 stay. Index 1 deletes the playlist file itself, after a question whose default is the
// second button, No.
void FrmBladeren::CmdVerwijderen_Click(int index) {
  Control& list = (*this)("LijstMuziek");
  if (index == 0) {
    std::vector<std::string> kept;
    for (size_t i = 0; i < list.list.size(); ++i) {
      const bool chosen = (i < list.selected.size() && list.selected[i]) || static_cast<int>(i) == list.listIndex;
      if (!chosen) kept.push_back(list.list[i]);
    }
    list.list = kept;
    list.selected.assign(kept.size(), false);
    list.listIndex = -1;
    (*this)("CmdBewaren").enabled = true;
    (*this)("CmdVerwijderen", 0).enabled = false;
    RenewPlaylistLabel();
    return;
  }
  if (editedPlaylist_.empty()) return;
  const std::string question = "'" + t_.Text(282) + ": " + editedPlaylistName_ + "'" + t_.PaddedText(117);
  if (t_.os.boxes.Show(question, t_.Text(999), BoxIcon::Question, BoxButtons::YesNo, BoxDefault::Second) !=
      BoxAnswer::Yes)
    return;
  t_.os.files.Delete(editedPlaylist_);
  LoadPlaylist("");
  RefreshFiles();
}

void FrmBladeren::CmdTerug_Click() {
  AskSavePlaylist();
  if (editState_ == 3) {
    activeList_ = 0;
    (*this)("Bestandlijst", 1).visible = false;
    (*this)("Bestandlijst", 0).visible = true;
    for (int i = 0; i < 2; ++i) (*this)("CmdSelecteer", i).visible = false;
    editState_ = 1;
    RefreshFiles();
    // Loaded from disk again, so additions that the user declined to save disappear from the list.
    LoadPlaylist(editedPlaylist_);
    return;
  }
  if (editState_ == 2) {
    editState_ = 1;
    // Everything is enabled first and LoadPlaylist then turns off what does not apply; with no
    // playlist loaded, only new and back remain.
    for (const auto& b : kEditorButtons) (*this)(b[0], IndexOf(b[1])).enabled = true;
    LoadPlaylist(editedPlaylist_);
    (*this)("TxtSelectie").text = folder_;
    (*this)("CmdOK").enabled = false;
    return;
  }
  if (editState_ != 1) return;
  editState_ = 0;
  ShowEditor(false);
  // A browser opened on a playlist has playlists as its usual kind; it changes to media files
  // here, so that closing the editor does not leave only playlists listed.
  pattern = usualPattern == kPlaylistPattern ? std::string(kMediaPattern) : usualPattern;
  usualPattern = pattern;
  RefreshFiles();
  LoadPlaylist("");
  (*this)("CmdOK").enabled = false;
}

}  // namespace tovrek
