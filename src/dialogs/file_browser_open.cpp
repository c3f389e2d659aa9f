// Setting the file browser up for a mode, showing it, and the entry points
// of the callers outside the picture modes.
#include "core/language_choice.h"
#include "core/paths.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/file_browser.h"
#include "dialogs/file_browser_layout.h"

namespace tovrek {

namespace {

// Turns a BrowseRequest into a modal file browser and hands back what was picked. SetUpBrowser
// fills a fresh form from the mode, choosing file pattern, caption, extra controls and starting
// place; RunBrowser then shows it while the poll timer and drops onto the bar are held off. Browse
// joins the two and copies the result out before the form goes, and the functions after it fit
// this sequence to particular callers. The result may be read only once the modal call has
// returned.
inline constexpr const char* kWallpaperPattern = "*.bmp;*.jpg;*.gif";

// The start matters for music alone: a playlist opens the list on playlists, anything else on
// media files. A mode not named here falls through to all files.
std::string DefaultPattern(const std::string& mode, const std::string& start) {
  if (mode == browse_mode::Program || mode == browse_mode::ShutDownProgram) return kProgramPattern;
  if (mode == browse_mode::Icon || mode == browse_mode::SpacerIcon) return kIconFilePattern;
  if (mode == browse_mode::Folder) return {};
  if (mode == browse_mode::Sound) return kMediaPattern;
  if (mode == browse_mode::Music) return IsPlaylist(start) ? kPlaylistPattern : kMediaPattern;
  if (mode == browse_mode::Wallpaper) return kWallpaperPattern;
  if (mode == browse_mode::Language) return kLanguagePattern;
  return kAllFilesPattern;
}

// Only the file name is matched, so the folder part of a full path cannot decide the outcome. With
// no patterns the answer is false.
bool ListedByPattern(const std::string& file, const std::string& patterns) {
  for (const std::string& p : SplitPatterns(patterns))
    if (MatchesPattern(FileNamePart(file), p)) return true;
  return false;
}

void ShowIconPicker(FrmBladeren& b, bool shown) {
  for (const char* name : {"PicIcoonSelectie", "LblSelecteerIcoon", "HScrollScrollen"}) b(name).visible = shown;
}

}  // namespace

void SetUpBrowser(Tovrek& t, FrmBladeren& b, const BrowseRequest& r) {
  const std::string& mode = r.mode;
  b.okTag = mode;
  b.pattern = r.pattern.empty() ? DefaultPattern(mode, r.start) : r.pattern;
  // Kept before the possible switch to all files below, so usualPattern still holds the mode's own
  // kinds; closing the playlist editor goes back to it.
  b.usualPattern = b.pattern;
  b.startIconIndex = r.startIconIndex;
  if (!r.caption.empty()) b.caption = r.caption;
  else if (mode == browse_mode::Program || mode == browse_mode::ShutDownProgram) b.caption = t.Text(242);
  else if (mode == browse_mode::Music) b.caption = t.Text(273);
  else if (mode == browse_mode::Sound) b.caption = t.Text(331);
  else if (mode == browse_mode::Icon || mode == browse_mode::SpacerIcon) b.caption = t.Text(332);
  else if (mode == browse_mode::Folder) b.caption = t.Text(333);

  const bool fileKinds = mode == browse_mode::Program || mode == browse_mode::ShutDownProgram || mode == browse_mode::Music;
  for (int i = 0; i < 2; ++i) {
    b("OptFileKeuze", i).visible = fileKinds;
    b("OptFileKeuze", i).caption = t.Text(i == 0 ? 266 : 267);
  }
  // A program that the usual kinds would not list starts on all files.
  if (fileKinds && !Trim(r.start).empty() && !ListedByPattern(Trim(r.start), b.pattern)) {
    b.SelectOption(b("OptFileKeuze", 1));
    b.pattern = kAllFilesPattern;
  }
  ShowIconPicker(b, mode == browse_mode::Program || mode == browse_mode::Icon || mode == browse_mode::SpacerIcon ||
                        mode == browse_mode::Sound);
  if (mode == browse_mode::Music) {
    b("ChkMuziekStart").visible = b("ChkMuziekRandom").visible = true;
    b("ChkMuziekStart").caption = t.Text(274);
    b("ChkMuziekRandom").caption = t.Text(275);
    b("ChkMuziekStart").value = t.options.MuziekStart;
    b("ChkMuziekRandom").value = t.options.MuziekRandom;
    b("CmdSpeellijsten").visible = true;
  }
  if (mode == browse_mode::Sound) {
    b("ChkGeenGeluid").visible = true;
    b("ChkGeenGeluid").value = t.options.GeenGeluid;
    b("ChkGeenGeluid").caption = t.Text(334);
    b("CmdSpeellijsten").visible = true;
  }
  if (mode == browse_mode::ShutDownProgram) {
    Control& none = b("CmdGeenProgrammma");
    none.visible = true;
    none.caption = t.Text(693);
    // Clearing the program is offered only when one is set; a start of blanks counts as none.
    none.enabled = !Trim(r.start).empty();
  }
  // Without the icon picker and the file kinds the band below the lists goes.
  if (mode == browse_mode::Language || mode == browse_mode::Folder) b.height = browser_layout::kBandTop;
  if (mode == browse_mode::Folder) {
    b("Bestandlijst", 0).enabled = false;
    b("CmdOK").enabled = true;
  }

  const std::string start = Trim(r.start);
  b("TxtSelectie").text = start;
  if (start.empty())
    b.LocateFile(JoinSelection(t.core.AppFolder, ""));
  else if (t.os.files.IsFolder(start))
    b.LocateFile(JoinSelection(start, ""));
  else
    b.LocateFile(start);
  // Set once more because LocateFile has run in between: in folder mode OK is available without a
  // file being chosen.
  if (mode == browse_mode::Folder) b("CmdOK").enabled = true;
}

namespace {

// The bar window disabled for as long as it lives, when asked.
class DisabledBar {
 public:
  DisabledBar(Tovrek& t, BarWhileBrowsing how)
      : t_(t), window_(how == BarWhileBrowsing::Disabled ? t.os.barWindows.Ref(BarWindow::FrmTovrek) : 0) {
    // A zero reference means nothing to disable, and the destructor tests the same value, so it
    // enables only what was disabled here.
    if (window_ != 0) t_.os.windows.Enable(window_, false);
  }
  ~DisabledBar() {
    if (window_ != 0) t_.os.windows.Enable(window_, true);
  }
  DisabledBar(const DisabledBar&) = delete;
  DisabledBar& operator=(const DisabledBar&) = delete;

 private:
  Tovrek& t_;
  WindowRef window_;
};

}  // namespace

// The guard is built first and so destroyed last: the bar window is enabled again only after the
// drop mode and the poll timer are back.
void RunBrowser(Tovrek& t, FrmBladeren& b, BarWhileBrowsing bar) {
  const DisabledBar disabled(t, bar);
  const bool pollWasOn = t.os.timers.IsOn(TimerId::Poll);
  StopPollTimer(t);
  // Saved rather than assumed to be 1: the item editor sets it to 0 before it browses, and that 0
  // must be what comes back.
  const int dropMode = t.bar.OLEDropMode;
  t.bar.OLEDropMode = 0;
  RegisterDialog(t, DialogKind::Browser, &b);
  t.os.forms.ShowModal(b);
  ForgetDialog(t, DialogKind::Browser);
  t.bar.OLEDropMode = dropMode;
  if (pollWasOn) StartPollTimer(t);
}

// Selection, folder and icon index are filled in after a cancel too, so a caller must look at
// chosen before using them.
BrowseAnswer Browse(Tovrek& t, const BrowseRequest& request) {
  FrmBladeren b(t);
  SetUpBrowser(t, b, request);
  RunBrowser(t, b, request.bar);
  BrowseAnswer a;
  a.chosen = b.End() == BrowseEnd::Ok;
  a.noProgram = b.End() == BrowseEnd::NoProgram;
  a.selection = b.Selection();
  a.folder = FolderForResult(b.Folder());
  a.iconIndex = b.IconIndex();
  return a;
}

// Any end but OK, the no-program button included, empties chosen, so a caller's earlier value in
// it is lost.
bool BrowseForFile(Tovrek& t, const std::string& mode, const std::string& start, std::string& chosen) {
  BrowseRequest r;
  r.mode = mode;
  r.start = start;
  const BrowseAnswer a = Browse(t, r);
  chosen = a.chosen ? a.selection : std::string();
  return a.chosen;
}

// Handles the form itself instead of calling Browse, because the file list is emptied between
// setting up and showing. An empty folder counts as a cancel.
bool BrowseForWallpaperFolder(Tovrek& t, const std::string& start, std::string& chosen) {
  FrmBladeren b(t);
  BrowseRequest r;
  r.mode = browse_mode::Folder;
  r.start = start;
  r.caption = t.Text(245);
  SetUpBrowser(t, b, r);
  b("Bestandlijst", 0).list.clear();
  RunBrowser(t, b);
  chosen = b.End() == BrowseEnd::Ok ? FolderForResult(b.Folder()) : std::string();
  return !chosen.empty();
}

// The old selection stays unless OK was pressed.
bool ShowMusicBrowser(Tovrek& t) {
  BrowseRequest r;
  r.mode = browse_mode::Music;
  r.start = t.options.MuziekSelectie;
  const BrowseAnswer a = Browse(t, r);
  if (!a.chosen) return false;
  t.options.MuziekSelectie = a.selection;
  return true;
}

}  // namespace tovrek
