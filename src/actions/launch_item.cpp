// LaunchItem: the shell call with its retry, the sound, the inactive bar
// while the program runs, and the display mode for the program's lifetime.
#include <optional>
#include <string>

#include "actions/launch.h"
#include "actions/launch_support.h"
#include "actions/shortcut_files.h"
#include "actions/wait_for_program.h"
#include "bar/bar_show.h"
#include "bar/splash.h"
#include "bar/tray_icon.h"
#include "core/error_box.h"
#include "core/mixer.h"
#include "core/paths.h"
#include "core/pump_pause.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/display_change.h"
#include "desktop/recovery_file.h"
#include "media/play_media.h"
#include "media/start_sequence.h"
#include "media/media_names.h"

namespace tovrek {

namespace {

constexpr int kFirstSuccess = 33;    // a shell start below this has failed
constexpr int kNoAssociation = 31;   // SE_ERR_NOASSOC: no program opens this kind of file
constexpr int kShowNormal = 1;
constexpr double kSplashPause = 1.0;  // seconds the splash stays after a launch
constexpr int16_t kShortcutChainText = 180;  // the shortcut loops or leads through too many
constexpr int16_t kDeviceNameText = 181;     // the program or folder names a device

using OptionalText = std::optional<std::string>;

OptionalText OrNull(const std::string& s) { return s.empty() ? OptionalText{} : OptionalText{s}; }

// One ShellExecuteA call of the launch table.
struct ShellCall {
  std::string verb;  // empty: no verb
  std::string file;
  OptionalText parameters;
  OptionalText folder;
};

// The first call and its retry, by the kind of Programma: shortcuts and web
// shortcuts without a verb first, other files with "Open" first, and
// anything else (a folder, or a missing path) opened as a folder.
std::pair<ShellCall, ShellCall> LaunchCalls(Tovrek& t, const Item& item) {
  const std::string& p = item.Programma;
  const ShellCall plain{"", p, OrNull(item.Parameters), OrNull(item.Werkmap)};
  ShellCall open = plain;
  open.verb = "Open";
  if (EndsWithNoCase(p, ".LNK") || EndsWithNoCase(p, ".URL")) return {plain, open};
  if (IsExistingFile(t, p)) return {open, plain};
  if (t.options.PopupMenus3 == 1) return {ShellCall{"Explore", p, {}, {}}, plain};
  // Quoted: Explorer reads a comma in a folder name as the end of the path.
  return {ShellCall{"Open", "Explorer", "\"" + p + "\"", {}}, plain};
}

int Execute(Tovrek& t, const ShellCall& call, int showCommand) {
  return t.os.shell.Execute(call.verb, call.file, call.parameters, call.folder, showCommand);
}

int ShellLaunch(Tovrek& t, const Item& item) {
  const auto [first, retry] = LaunchCalls(t, item);
  int result = Execute(t, first, item.StartMode);
  if (result < kFirstSuccess) result = Execute(t, retry, item.StartMode);
  // A document that no program opens: Windows' own "Open with" chooser
  // lets the user pick one, where an error number alone would leave them
  // stuck. When the chooser cannot be shown either, the number stands.
  if (result == kNoAssociation && IsExistingFile(t, item.Programma)) {
    const int chooser = Execute(t, ShellCall{"openas", item.Programma, {}, {}}, kShowNormal);
    if (chooser >= kFirstSuccess) return chooser;
  }
  return result;
}

// A message of the launch, with the poll timer off; it goes on again
// afterwards unless the launch is one of a series.
void Warn(Tovrek& t, const std::string& text, int shift) {
  CloseSplash(t);
  StopPollTimer(t);
  t.os.boxes.Show(text, t.Text(999), BoxIcon::Warning, BoxButtons::Ok);
  if (shift != kSeriesLaunch) StartPollTimer(t);
}

// The text number of why an item is not handed to the shell at all; 0 when
// it may be. A device name would have the shell open the device, and a
// chain of shortcuts that loops would have it overflow its stack: the shell
// is handed the last shortcut of a chain, so that it follows one at most.
int16_t PrepareLaunch(Tovrek& t, Item& item) {
  if (PathHasReservedName(item.Programma) || PathHasReservedName(item.Werkmap)) return kDeviceNameText;
  if (!EndsWithNoCase(item.Programma, ".LNK")) return 0;
  std::string last;
  ShellLink link;
  if (!FollowShortcutChain(t, item.Programma, last, link)) return kShortcutChainText;
  item.Programma = last;
  return 0;
}

void HideBar(Tovrek& t) {
  t.os.barWindows.Hide(BarWindow::FrmTray);
  t.os.barWindows.Hide(BarWindow::FrmTovrek);
}

void PlaySound(Tovrek& t, const std::string& geluid) {
  if (geluid.empty() || !HasMixer(t)) return;
  if (IsPlaylist(geluid))
    StartSequence(t, geluid);
  else
    PlayMedia(t, geluid);
}

void Deactivate(Tovrek& t) {
  HideBar(t);
  t.bar.BarShown = false;
  t.launch.BarInactive = 1;
  ZetIcoon(t, TrayPicture::Inactive);
  StopPollTimer(t);
}

// The screen as it was before an item's own display mode.
struct ScreenMode {
  int width = 0;
  int bits = 0;
};

// The mode left is kept on disk first, so that a crash while the program
// runs still brings it back; without that file the item runs in the
// current mode. No width: nothing was switched.
ScreenMode SwitchToItemMode(Tovrek& t) {
  ReadScreenMetrics(t);
  const ScreenMode before{t.core.ScreenWidth, t.core.ScreenBits};
  if (!SchrijfFoutbestand(t, 0)) {
    ShowErrorBox(t, t.Text(175) + RecoveryFilePath(t, RecoveryFile::ItemMode));
    return {};
  }
  int depth = 0;
  ChangeDisplayMode(t, 0, depth);
  return before;
}

void RestoreMode(Tovrek& t, const ScreenMode& before) {
  if (before.width == 0) return;
  int depth = before.bits;
  ChangeDisplayMode(t, before.width, depth, AfterDepthSwitch::ReadOptions, SwitchReason::Return);
  DeleteRecoveryFile(t, RecoveryFile::ItemMode);
}

// After the launch: the splash stays a moment, then the wait for a program
// that keeps the bar inactive or runs in its own display mode.
void AfterLaunch(Tovrek& t, bool ownMode, const ScreenMode& before) {
  if (t.options.Focus0 == 0) MaakFrmTovrekSchoon(t);
  if (t.options.StartLogo != 1) {
    t.launch.LaunchPausing = true;
    PumpPause(t, kSplashPause);
    t.launch.LaunchPausing = false;
  }
  CloseSplash(t);
  if ((t.options.AutoActiveer == 0 && t.launch.BarInactive == 1) || ownMode) {
    WaitForLaunchedProgram(t);
    t.launch.BarInactive = 0;
    ZetIcoon(t, TrayPicture::Active);
    if (ownMode) RestoreMode(t, before);
  }
}

}  // namespace

void LaunchItem(Tovrek& t, int shift) {
  const int slot = t.CurrentItem;
  t.bar.HighlightedPosition = 0;
  if (t.options.Focus0 == 1)
    t.bar.BarShown = true;
  else
    HideBar(t);
  t.os.barWindows.Hide(BarWindow::PicIcoon);

  const Item item = t.items[slot];  // the table may be reloaded while messages run
  if (item.Actief == 1 && t.options.BalkIcoon == 1)
    Warn(t, t.Text(130) + "\r" + t.Text(131) + "\r\r" + t.Text(132), shift);
  const bool ownMode = item.Scherm == 1;
  const ScreenMode before = ownMode ? SwitchToItemMode(t) : ScreenMode{};

  const bool waited = ownMode || (item.Actief == 1 && t.options.BalkIcoon == 0 && t.options.AutoActiveer == 0);
  if (waited) NoteChildrenBeforeLaunch(t);
  Item launched = item;
  const int16_t refused = PrepareLaunch(t, launched);
  const int result = refused != 0 ? 0 : ShellLaunch(t, launched);
  if (item.VraagParameters == 1) t.items[slot].Parameters = t.launch.SavedParameters;
  if (refused != 0) {
    Warn(t, t.Text(102) + "\r" + t.Text(refused), shift);
  } else if (result < kFirstSuccess) {
    Warn(t, t.Text(102) + "\r" + t.Text(103) + " " + std::to_string(result), shift);
  } else {
    // A program started through the shell: dialogs go at the next hide,
    // and the idle restart is called off.
    t.bar.DialogUsed = dialog_used::ShellWindow;
    t.core.RestartStamp = 0;
    PlaySound(t, item.Geluid);
    if (ownMode || (item.Actief == 1 && t.options.BalkIcoon == 0)) Deactivate(t);
  }
  AfterLaunch(t, ownMode, before);
  if (shift != kSeriesLaunch && t.launch.BarInactive == 0) StartPollTimer(t);
  t.os.files.SetCurrentFolder(t.core.AppFolder);
}

}  // namespace tovrek
