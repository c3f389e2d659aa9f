#include <gtest/gtest.h>

#include "core/mixer.h"
#include "core/startup.h"
#include "core/windows_startup_folder.h"
#include "desktop/display_modes.h"
#include "fixture.h"
#include "store/item_line.h"
#include "widgets/form_model.h"

namespace tovrek {
namespace {

const char* kSystemIni = "C:\\Windows\\system.ini";

struct MpegCase {
  const char* stored;  // nullptr: no entry
  bool written;
  const char* after = "mciqtz.drv";
};

class MpegVideoRepair : public ::testing::TestWithParam<MpegCase> {};

TEST_P(MpegVideoRepair, WritesTheDriverOnlyWhenItDiffers) {
  TovrekFixture f;
  if (GetParam().stored) f.fake.profile.values[FakeProfile::Key(kSystemIni, "MCI", "MpegVideo")] = GetParam().stored;
  FormLoad(*f.t);
  EXPECT_EQ(f.fake.log.Contains("WritePrivateProfileString MCI MpegVideo=mciqtz.drv"), GetParam().written);
  EXPECT_EQ(f.fake.profile.Read(kSystemIni, "MCI", "MpegVideo", ""), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MpegVideoRepair,
                         ::testing::Values(MpegCase{nullptr, true}, MpegCase{"mciqtz.drv", false},
                                           MpegCase{"MCIQTZ.DRV", true},
                                           MpegCase{"mpegvideo.drv", true},
                                           MpegCase{"mciqtz32.dll", false, "mciqtz32.dll"}));

TEST(StartUp, ReadsTheMachineAndSwitchesOnBothTimers) {
  TovrekFixture f;
  f.fake.system.driveTypes = {{'C', drive::Fixed}, {'E', drive::CdRom}, {'F', drive::Remote}, {'G', drive::CdRom}};
  f.fake.system.version = {1, 4, 10};
  f.fake.system.screen = {12, 1280, 1024, 16};
  const WindowRef bar = f.fake.barWindows.Ref(BarWindow::FrmTovrek);
  f.fake.windows.classCursors[bar] = 77;
  FormLoad(*f.t);
  EXPECT_EQ(f.t->bar.SavedClassCursor, 77u);
  const CoreState& c = f.t->core;
  EXPECT_FALSE(c.Ending);
  EXPECT_EQ(c.OsKind, 1);
  EXPECT_EQ(c.AppFolder, "C:\\Tovrek");
  // The Windows start-up folder is asked for when first needed.
  EXPECT_EQ(c.StartupFolder, "");
  EXPECT_EQ(WindowsStartupFolder(*f.t), "C:\\Start Menu\\Startup\\");
  f.fake.system.startupFolder = "D:\\Elsewhere";
  EXPECT_EQ(WindowsStartupFolder(*f.t), "C:\\Start Menu\\Startup\\");
  EXPECT_EQ(c.CdDriveList, (std::vector<std::string>{"E:\\", "G:\\"}));
  EXPECT_EQ(c.CdDrive, "E:\\");
  // An empty drive is a plain failure from before the first drive is asked about.
  EXPECT_TRUE(f.fake.system.mediaFailQuietly);
  EXPECT_EQ(f.fake.system.drivesAskedLoudly, 0);
  EXPECT_TRUE(c.MixerPresent);
  EXPECT_EQ(c.TwipsPerPixel, 12);
  EXPECT_EQ(c.ScreenWidth, 1280);
  EXPECT_EQ(c.ScreenBits, 16);
  EXPECT_EQ(c.UserSuffix, " (Tovrek)");
  // The empty group opened the item editor, which showed the bar once.
  EXPECT_EQ(f.fake.forms.shownForms, std::vector<std::string>{"FrmItemsWijzigen"});
  EXPECT_FALSE(c.FirstShow);
  EXPECT_FALSE(c.AtStart);
  EXPECT_EQ(f.fake.files.currentFolder, "C:\\Tovrek");
  EXPECT_TRUE(f.fake.clock.IsOn(TimerId::Poll));
  EXPECT_TRUE(f.fake.clock.IsOn(TimerId::HotKeys));
  EXPECT_TRUE(f.fake.boxes.shown.empty());
}

// Text 999 builds file names: a module without it gives an options file
// named ".cfg" and user folders with an empty pair of parentheses.
TEST(StartUp, ModuleWithoutText999GivesBareNames) {
  TovrekFixture f;
  f.fake.PutFile(kTestModule, "9 Cancel\r\n10 Guest\r\n11 Main\r\n154 Startup\r\n");
  FormLoad(*f.t);
  ASSERT_FALSE(f.t->core.Ending);
  EXPECT_EQ(f.t->core.UserSuffix, " ()");
  EXPECT_EQ(f.t->paths.UserFolder, "C:\\Tovrek\\Guest ()");
  EXPECT_TRUE(f.fake.files.Exists("C:\\Tovrek\\Guest ()\\.cfg"));
  EXPECT_TRUE(f.fake.files.Exists("C:\\Tovrek\\Guest ()\\Main.ini"));
}

TEST(StartUp, OsKindFollowsPlatformAndVersion) {
  struct { OsVersion v; uint8_t kind; } cases[] = {{{1, 4, 90}, 1}, {{2, 4, 0}, 2}, {{2, 3, 51}, 2}, {{2, 5, 0}, 3}, {{2, 10, 0}, 3}};
  for (const auto& c : cases) {
    TovrekFixture f;
    f.fake.system.version = c.v;
    FormLoad(*f.t);
    EXPECT_EQ(f.t->core.OsKind, c.kind) << c.v.platformId << "." << c.v.major;
  }
}

struct InstanceCase {
  const char* name;
  InstanceGuard guard;
  std::vector<TopLevelWindow> windows;
  bool refused;
};

class SingleInstance : public ::testing::TestWithParam<InstanceCase> {};

TEST_P(SingleInstance, RefusesOnlyASecondCopyOfThisProgram) {
  TovrekFixture f;
  f.fake.system.guard = GetParam().guard;
  f.fake.windows.topLevel = GetParam().windows;
  FormLoad(*f.t);
  EXPECT_EQ(f.t->core.Ending, GetParam().refused);
  EXPECT_EQ(f.fake.system.ended, GetParam().refused);
  EXPECT_EQ(f.fake.clock.IsOn(TimerId::Poll), !GetParam().refused);
  if (GetParam().refused) {
    ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(f.fake.boxes.shown[0].text, "Tovrek is already running.");
    EXPECT_EQ(f.fake.boxes.shown[0].icon, BoxIcon::Error);
    // Nothing is written by a refused copy.
    EXPECT_FALSE(f.fake.log.Contains("WritePrivateProfileString"));
  } else {
    EXPECT_TRUE(f.fake.boxes.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleInstance,
    ::testing::Values(
        InstanceCase{"Alone", InstanceGuard::Claimed, {{"Tovrek", "TovrekMain"}}, false},
        InstanceCase{"GuardHeld", InstanceGuard::HeldElsewhere, {{"Tovrek", "TovrekMain"}}, true},
        // The first copy stays while a later one's window stands beside it
        // (started while the first waited in its language chooser); the
        // later one finds the guard held and gives way.
        InstanceCase{"LaterCopyBeside", InstanceGuard::Claimed, {{"Tovrek", "TovrekMain"}, {"TOVREK", "TovrekMain"}}, false},
        // Without a guard the count of this program's main windows decides.
        InstanceCase{"NoGuardTwoMainWindows", InstanceGuard::Unavailable,
                     {{"Tovrek", "TovrekMain"}, {"TOVREK", "TovrekMain"}}, true},
        // An Explorer window open on a folder named Tovrek does not count.
        InstanceCase{"NoGuardExplorerFolder", InstanceGuard::Unavailable,
                     {{"Tovrek", "TovrekMain"}, {"Tovrek", "CabinetWClass"}}, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StartUp, RerunSkipsTheInstanceTestAndTakesTheHandOffLine) {
  TovrekFixture f;
  f.fake.system.guard = InstanceGuard::HeldElsewhere;  // the old copy is still ending
  f.fake.system.commandLine = "<rerun>Anna/Games";
  f.fake.PutFile("C:\\Tovrek\\__Data.tvk", "clip line\r\nsecond line\r\n");
  FormLoad(*f.t);
  EXPECT_FALSE(f.t->core.Ending);
  EXPECT_TRUE(f.fake.boxes.shown.empty());
  EXPECT_TRUE(f.t->core.RestartedBySelf);
  EXPECT_TRUE(f.t->core.HandOffRead);
  EXPECT_EQ(f.t->core.HandOffLine, "clip line");
  EXPECT_FALSE(f.fake.files.Exists("C:\\Tovrek\\__Data.tvk"));
  EXPECT_EQ(f.t->paths.UserName, "Anna");
  EXPECT_EQ(f.t->paths.GroupName, "Games");
}

TEST(StartUp, RerunWithoutHandOffFileLeavesTheClipboardEmpty) {
  TovrekFixture f;
  f.fake.system.commandLine = "<rerun>Anna/Games";
  FormLoad(*f.t);
  EXPECT_FALSE(f.t->core.Ending);
  EXPECT_FALSE(f.t->core.HandOffRead);
  EXPECT_EQ(f.t->items[ItemTable::ClipSlot].Tooltip, "");
}

// The sound system loads with the mixer, and the adapter's modes are
// listed: not at start, but at the first question, and only once.
TEST(StartUp, TheMixerAndTheDisplayModesWaitUntilAskedFor) {
  TovrekFixture f;
  f.fake.displaySettings.modes = {{640, 480, 16, 60, 0}, {800, 600, 32, 60, 0}};
  f.fake.system.commandLine = "Anna/Games";
  Item item = ClearedItem();
  item.Tooltip = "App";
  item.Programma = "C:\\Apps\\app.exe";
  f.fake.PutFile("C:\\Tovrek\\Anna (Tovrek)\\Games.ini", ItemLine(item) + "\r\n");
  FormLoad(*f.t);
  ASSERT_EQ(f.t->items.TableEmpty, 0);
  EXPECT_EQ(f.fake.media.mixerOpens, 0);
  EXPECT_TRUE(HasMixer(*f.t));
  EXPECT_TRUE(HasMixer(*f.t));
  EXPECT_EQ(f.fake.media.mixerOpens, 1);
  EXPECT_FALSE(f.t->display.ModesListed);
  EXPECT_EQ(ModeList(*f.t).size(), 2u);
  f.fake.displaySettings.modes.clear();
  EXPECT_EQ(ModeList(*f.t).size(), 2u);  // listed once
}

TEST(StartUp, CtrlHeldSkipsTheStartupLaunch) {
  for (bool ctrl : {false, true}) {
    TovrekFixture f;
    f.t->core.StartupLaunch = true;
    f.fake.system.commandLine = "Anna/Games";
    f.fake.input.Hold(vk::Control, ctrl);
    FormLoad(*f.t);
    const Item& startup = f.t->items[f.t->items.StartupSlot()];
    if (ctrl) {
      EXPECT_EQ(startup.Werkmap, "") << "Ctrl held";
      EXPECT_NE(f.t->CurrentItem, f.t->items.StartupSlot());
    } else {
      EXPECT_EQ(startup.Werkmap, "C:\\Tovrek\\Anna (Tovrek)\\Startup");
      // The folder's entries went through RunSlot.
      EXPECT_EQ(f.t->CurrentItem, f.t->items.RunSlot());
      EXPECT_FALSE(f.t->core.StartupLaunch);
    }
  }
}

TEST(LanguageChoice, MissingModuleShowsTheChooserAndWritesTheChoice) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu", SmallModule());
  f.fake.PutFile("C:\\Tovrek\\Language\\Other.mnu", SmallModule());  // not a Tovrek*.mnu
  f.fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    EXPECT_EQ(form.caption, "Tovrek - Choose language");
    EXPECT_EQ(form("Bestandlijst", 0).list, std::vector<std::string>{"TovrekEnglish.mnu"});
    EXPECT_EQ(form("CmdOK").caption, "OK");
    EXPECT_EQ(form("CmdAnnuleer").caption, "Cancel");
    EXPECT_FALSE(form("CmdOK").enabled);
    EXPECT_FALSE(form("CmdBewerken", 0).visible);
    EXPECT_FALSE(form("OptFileKeuze", 0).visible);
    EXPECT_FALSE(form("PicIcoonSelectie").visible);
    form("Bestandlijst", 0).listIndex = 0;
    form("Bestandlijst", 0).onClick();
    EXPECT_TRUE(form("CmdOK").enabled);
    form("CmdOK").onClick();
  };
  FormLoad(*f.t);
  EXPECT_FALSE(f.t->core.Ending);
  EXPECT_EQ(f.fake.FileContent("C:\\Tovrek\\Language.tvk"), "C:\\Tovrek\\Language\\TovrekEnglish.mnu\r\n");
  EXPECT_EQ(f.t->Text(10), "Guest");
}

// Before any module is loaded there are no numbered texts: the first
// chooser's "?" explains itself in a built-in text under a caption of its
// own, not in an empty box.
TEST(LanguageChoice, TheFirstChoosersHelpGivesARealText) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu", SmallModule());
  f.fake.forms.scripts["FrmBladeren"] = [&f](Form& form) {
    form("CmdHelp").onClick();
    ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(f.fake.boxes.shown[0].caption, "Tovrek");
    EXPECT_NE(f.fake.boxes.shown[0].text.find("TovrekEnglish.mnu"), std::string::npos);
    EXPECT_NE(f.fake.boxes.shown[0].text.find("OK"), std::string::npos);
    form("Bestandlijst", 0).listIndex = 0;
    form("Bestandlijst", 0).onClick();
    form("CmdOK").onClick();
  };
  FormLoad(*f.t);
  EXPECT_TRUE(f.fake.shell.executed.empty());
}

// The chooser counts as a dialog: once it is closed and the pointer rests
// away from the edges, the idle count runs and the program restarts.
TEST(LanguageChoice, TheChooserStartsTheIdleCount) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu", SmallModule());
  f.fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    form("Bestandlijst", 0).listIndex = 0;
    form("Bestandlijst", 0).onClick();
    form("CmdOK").onClick();
  };
  f.fake.system.commandLine = "Anna/Games";
  FormLoad(*f.t);
  ASSERT_FALSE(f.t->core.Ending);
  f.fake.input.cursor = {500, 400};
  f.fake.clock.Advance(14000);
  EXPECT_TRUE(f.fake.shell.executed.empty());
  f.fake.clock.Advance(2000);
  ASSERT_EQ(f.fake.shell.executed.size(), 1u);
  EXPECT_EQ(f.fake.shell.executed[0].parameters.value_or(""), "<rerun>Anna / Games");
  EXPECT_TRUE(f.fake.system.ended);
}

// The guard is claimed before the chooser waits for the user, so a copy

// A kill in mid-write leaves the write's temporary file beside its target;
// the next start removes them, in the program folder and the user's, and
// nothing else. A second copy, refused, leaves the first copy's alone.
TEST(StartUp, RemovesTheTemporaryFilesOfUnfinishedWrites) {
  TovrekFixture f;
  FormLoad(*f.t);  // the first start makes the user's folder
  const std::string user = f.t->paths.UserFolder;
  const std::vector<std::string> stale = {"C:\\Tovrek\\Scrncor.tvk.tmp~", user + "\\Main.ini.tmp~",
                                          user + "\\Tovrek.cfg.tmp~"};
  const std::vector<std::string> kept = {"C:\\Tovrek\\notes.tmp", user + "\\Main.ini.tmp~.txt"};
  for (const auto& p : stale) f.fake.PutFile(p, "half");
  for (const auto& p : kept) f.fake.PutFile(p, "mine");

  f.fake.system.guard = InstanceGuard::HeldElsewhere;
  f.t = std::make_unique<Tovrek>(f.fake.platform);
  FormLoad(*f.t);
  ASSERT_TRUE(f.t->core.Ending);
  for (const auto& p : stale) EXPECT_TRUE(f.fake.files.Exists(p)) << p;

  f.fake.system.guard = InstanceGuard::Claimed;
  f.t = std::make_unique<Tovrek>(f.fake.platform);
  FormLoad(*f.t);
  ASSERT_FALSE(f.t->core.Ending);
  for (const auto& p : stale) EXPECT_FALSE(f.fake.files.Exists(p)) << p;
  for (const auto& p : kept) EXPECT_TRUE(f.fake.files.Exists(p)) << p;
}

// started meanwhile finds it held and is the one that gives way.
TEST(LanguageChoice, TheInstanceGuardIsClaimedBeforeTheChooser) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu", SmallModule());
  int claimsWhileChoosing = -1;
  f.fake.forms.scripts["FrmBladeren"] = [&](Form& form) {
    claimsWhileChoosing = f.fake.system.claims;
    form("Bestandlijst", 0).listIndex = 0;
    form("Bestandlijst", 0).onClick();
    form("CmdOK").onClick();
  };
  FormLoad(*f.t);
  EXPECT_EQ(claimsWhileChoosing, 1);
  EXPECT_FALSE(f.t->core.Ending);
}

TEST(LanguageChoice, StaleChoiceFileShowsTheChooserToo) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\Language.tvk", "C:\\Gone\\TovrekGone.mnu\r\n");
  FormLoad(*f.t);  // no script: the chooser is closed
  EXPECT_TRUE(f.t->core.Ending);
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, "No Language module loaded; can't continue!");
  EXPECT_TRUE(f.fake.system.ended);
  EXPECT_FALSE(f.fake.clock.IsOn(TimerId::Poll));
}

// Choice file and module saved by an editor that puts a byte-order mark
// first: the stored module is found, and its first text reads as itself.
TEST(LanguageChoice, AByteOrderMarkIsNotPartOfThePath) {
  TovrekFixture f(false);
  f.fake.PutFile(kTestModule, "\xEF\xBB\xBF" + SmallModule());
  f.fake.PutFile("C:\\Tovrek\\Language.tvk", "\xEF\xBB\xBF" + std::string(kTestModule) + "\r\n");
  FormLoad(*f.t);
  EXPECT_FALSE(f.t->core.Ending);
  EXPECT_TRUE(f.fake.boxes.shown.empty());
  const std::string first = SmallModule().substr(0, SmallModule().find(' '));
  EXPECT_EQ(f.t->Text(static_cast<int16_t>(std::stoi(first))) + "\r\n",
            SmallModule().substr(first.size() + 1, SmallModule().find('\n') - first.size()));
}

// A device name in the choice file would open the device: the chooser
// comes instead.
TEST(LanguageChoice, ADeviceNameIsNoModule) {
  TovrekFixture f(false);
  f.fake.PutFile("C:\\Tovrek\\COM1", "1 a\r\n");  // as a device would answer Exists
  f.fake.PutFile("C:\\Tovrek\\Language.tvk", "C:\\Tovrek\\COM1\r\n");
  FormLoad(*f.t);  // no script: the chooser is closed
  EXPECT_TRUE(f.t->core.Ending);
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, "No Language module loaded; can't continue!");
}

TEST(Exit, OrderlyExitRemovesTrayIconMediaAndMenuRecord) {
  TovrekFixture f;
  FormLoad(*f.t);
  f.fake.PutFile("C:\\Tovrek\\__tvk1.tmp", "x");
  f.fake.shell.trayShown = true;
  ExitProgram(*f.t);
  EXPECT_FALSE(f.fake.shell.trayShown);
  EXPECT_TRUE(f.fake.log.Contains("mciSendString close all"));
  EXPECT_FALSE(f.fake.files.Exists("C:\\Tovrek\\__tvk1.tmp"));
  EXPECT_TRUE(f.fake.system.ended);
  EXPECT_TRUE(f.fake.log.Contains("DestroyMainWindows"));
}

TEST(Exit, RestartKeepsTheTrayAndMediaToTheNewCopy) {
  TovrekFixture f;
  FormLoad(*f.t);
  f.t->core.RestartStamp = -1;
  ExitProgram(*f.t);
  EXPECT_FALSE(f.fake.log.Contains("TrayDelete"));
  EXPECT_FALSE(f.fake.log.Contains("mciSendString close all"));
  EXPECT_TRUE(f.fake.system.ended);
}

TEST(Exit, OnlySessionEndAndTaskManagerCloseTheProgram) {
  struct { UnloadReason reason; bool ends; } cases[] = {{UnloadReason::WindowsSession, true},
                                                       {UnloadReason::TaskManager, true},
                                                       {UnloadReason::FormControlMenu, false},
                                                       {UnloadReason::Code, false}};
  for (const auto& c : cases) {
    TovrekFixture f;
    FormLoad(*f.t);
    f.t->core.RestartStamp = 123;
    QueryUnload(*f.t, c.reason);
    EXPECT_EQ(f.fake.system.ended, c.ends);
    if (c.ends) {
      EXPECT_EQ(f.t->core.RestartStamp, 0);
    }
  }
}

}  // namespace
}  // namespace tovrek
