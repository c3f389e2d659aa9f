#include "core/startup.h"

#include "actions/multi_launch.h"
#include "dialogs/item_editor.h"
#include "core/command_line.h"
#include "core/language_choice.h"
#include "core/paths.h"
#include "core/poll_rest.h"
#include "core/poll_timer.h"
#include "core/stale_write_files.h"
#include "core/startup_trace.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "desktop/display_modes.h"
#include "desktop/display_recovery.h"
#include "desktop/wallpaper.h"
#include "media/play_media.h"
#include "store/item_check.h"
#include "store/items_file.h"
#include "store/start_data.h"

namespace tovrek {

namespace {

constexpr const char* kMpegDriver = "mciqtz.drv";
// The 32-bit DirectShow MCI driver: where it is named (Wine reads the entry
// to load MPEGVideo), the 16-bit name written over it would leave the device
// without a driver.
constexpr const char* kMpegDriver32 = "mciqtz32.dll";

uint8_t OsKindOf(const OsVersion& v) {
  if (v.platformId == 1) return 1;
  if (v.platformId == 2) return v.major <= 4 ? 2 : 3;
  return 0;
}

bool CtrlHeld(Tovrek& t) { return KeyHeld(t.os.input, vk::Control); }

// Counts this program's own main windows titled "Tovrek". Only our own
// window class counts, so an Explorer window on a folder named Tovrek does
// not keep the program from starting.
int CountOwnMainWindows(Tovrek& t) {
  const std::string ownClass = t.os.windows.MainWindowClass();
  int count = 0;
  for (const auto& w : t.os.windows.TopLevel()) {
    if (w.className == ownClass && Lower(w.title) == "tovrek") ++count;
    if (count > 1) break;
  }
  return count;
}

// Refuses a second copy. True when this copy must end. The guard claimed
// at the start decides: the copy that claimed it first stays, even when a
// later copy's window already stands beside its own (a second start while
// the first waits in its language chooser), and the later copy gives way.
// The count of main windows decides only where the guard is unavailable.
bool RefuseSecondCopy(Tovrek& t, InstanceGuard guard) {
  if (guard == InstanceGuard::Claimed) return false;
  if (guard == InstanceGuard::Unavailable && CountOwnMainWindows(t) < 2) return false;
  StopPollTimer(t);
  t.os.boxes.Show(t.Text(101), t.Text(999), BoxIcon::Error, BoxButtons::Ok);
  t.core.Ending = true;
  t.os.windows.DestroyMainWindows();
  t.os.system.EndProcess();
  return true;
}

// Takes the clipboard line from the hand-off file and removes the file.
void ReadHandOff(Tovrek& t) {
  const std::string path = JoinPath(t.core.AppFolder, kHandOffFile);
  if (!t.os.files.Exists(path)) return;
  std::string content;
  if (t.text.Read(path, content)) {
    t.core.HandOffLine = FirstLine(content);
    t.core.HandOffRead = true;
  }
  t.os.files.Delete(path);
}

// The media player opens MPEG files through the DirectShow MCI driver.
void RepairMpegVideoEntry(Tovrek& t) {
  const std::string ini = JoinPath(t.core.WindowsFolder, "system.ini");
  std::string value = CutAtNul(t.os.profile.Read(ini, "MCI", "MpegVideo", "None"));
  if (value.size() > 255) value.resize(255);
  if (value == kMpegDriver || EqualsNoCase(value, kMpegDriver32)) return;
  t.os.profile.Write(ini, "MCI", "MpegVideo", kMpegDriver);
}

void FindCdDrives(Tovrek& t) {
  t.core.CdDriveList.clear();
  // Only the letters that name a drive are asked for their kind: each
  // question is a round trip to the system.
  const uint32_t drives = t.os.system.LogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if ((drives & (1u << (letter - 'A'))) == 0) continue;
    const std::string root = std::string(1, letter) + ":\\";
    if (t.os.system.DriveType(root) != drive::CdRom) continue;
    t.core.CdDriveList.push_back(root);
  }
  if (!t.core.CdDriveList.empty()) t.core.CdDrive = t.core.CdDriveList.front();
}

void ReadScreen(Tovrek& t) {
  const ScreenInfo s = t.os.system.Screen();
  t.core.TwipsPerPixel = s.twipsPerPixel > 0 ? s.twipsPerPixel : 15;
  t.core.ScreenWidth = s.width;
  t.core.ScreenHeight = s.height;
  t.core.ScreenBits = s.bitsPerPixel;
}

void LaunchStartupFolder(Tovrek& t) {
  if (!t.core.StartupLaunch || CtrlHeld(t)) return;
  t.CurrentItem = t.items.StartupSlot();
  t.items[t.CurrentItem].Werkmap = JoinPath(t.paths.UserFolder, t.Text(154));
  MultiLaunch(t);
  t.core.StartupLaunch = false;
}

}  // namespace

void FormLoad(Tovrek& t) {
  // Before any drive is touched: an empty CD or floppy drive (the CD
  // submenu, a folder item, a picture on a removed disk) then fails
  // plainly instead of stopping the program behind the system's box.
  t.os.system.FailQuietlyOnMissingMedia();
  t.core.OsKind = OsKindOf(t.os.system.Version());
  // The instance guard is claimed before anything else, so that of two
  // copies started close together the first is the one that stays. A
  // copy restarted by the program takes it over from the old one, which may
  // still be ending, so that the copy after it is refused in turn.
  const InstanceGuard guard = t.os.system.ClaimInstanceGuard();
  // The bar's own class cursor, put back when the standard pointer is chosen.
  t.bar.SavedClassCursor = t.os.windows.ClassCursor(t.os.barWindows.Ref(BarWindow::FrmTovrek));
  t.core.AppFolder = ParentFolder(CutAtNul(t.os.system.ModuleFileName()));
  TraceStartup("instance guard, folders");

  if (!ChooseLanguage(t, LanguageMode::AtStart)) return;
  t.core.FirstShow = true;

  std::string commandLine;
  const std::string processLine = Trim(t.os.system.CommandLine());
  if (StartsWithNoCase(processLine, kRerunPrefix)) {
    t.core.RestartedBySelf = true;
    ReadHandOff(t);
    commandLine = Trim(processLine.substr(7));
  } else if (RefuseSecondCopy(t, guard)) {
    return;
  }
  TraceStartup("language module, second copy");

  t.core.WindowsFolder = CutAtNul(t.os.system.WindowsFolder());
  RepairMpegVideoEntry(t);
  TraceStartup("Windows folder, MPEG video repair");
  FindCdDrives(t);
  TraceStartup("CD drives");
  ReadScreen(t);
  // The display modes are listed when first needed (EnsureDisplayModes),
  // by the recovery below only when a switch was left undone.
  CheckDisplayRecoveryAtStart(t);
  t.core.UserSuffix = " (" + t.Text(999) + ")";
  TraceStartup("screen, display modes, recovery");

  if (commandLine.empty()) commandLine = processLine;
  LeesCommandoRegel(t, commandLine);
  if (t.core.Ending) return;
  TraceStartup("command line read");
  RemoveStaleWriteFiles(t);

  t.core.AtStart = true;
  LeesStartGegevens(t);
  t.core.AtStart = false;
  if (t.core.Ending) return;
  TraceStartup("options and items read");
  // The sound mixer is opened when something first asks for it
  // (core/mixer.h): the item editor, a sound, a menu with sound entries.

  if (t.items.TableEmpty == 1) {
    t.CurrentItem = 1;
    OpenItemEditor(t);
  } else if (t.options.AutoCheck0) {
    CheckAllItems(t);
  }
  t.os.files.SetCurrentFolder(t.core.AppFolder);

  if (t.core.HandOffRead) LeesTovrekini(t, -1, t.core.HandOffLine);

  if (!t.core.RestartedBySelf && t.options.RandomWallpaper == 1 && !t.options.WallpaperFolder.empty() &&
      !CtrlHeld(t))
    ChangeWallpaperAtRandom(t);

  LaunchStartupFolder(t);
  TraceStartup("item check, wallpaper, startup folder");

  StartPollTimer(t);
  t.os.timers.Start(TimerId::HotKeys, kHotKeyInterval);
  StartPointerWatch(t);
  TraceStartup("timers on");
}

void QueryUnload(Tovrek& t, UnloadReason reason) {
  if (reason != UnloadReason::WindowsSession && reason != UnloadReason::TaskManager) return;
  t.core.RestartStamp = 0;
  ExitProgram(t);
}

void ExitProgram(Tovrek& t) {
  if (t.core.RestartStamp != -1) {
    t.os.shell.TrayDelete();
    StopAllMedia(t);
  }
  UnloadForms(t, UnloadWhich::AllDialogs);
  UnloadForms(t, UnloadWhich::EndOfProgram);
  t.core.Ending = true;
  t.os.system.EndProcess();
}

}  // namespace tovrek
