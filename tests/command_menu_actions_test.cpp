/*
 * Carries out commands of the command menu against fake Windows services and checks what they
 * leave behind, such as started programs, message boxes, key presses and saved option lines.
 * Choose builds the menu skeleton on first use, turns an entry's position into a command and runs
 * it, with no menu on screen. The skeleton is then kept for the rest of the test, so later changes
 * of settings do not alter it. Dialog scripts and timed clicks must be in place before Choose,
 * because the command meets them while it runs.
 */
#include <gtest/gtest.h>

#include "bmp_bytes.h"
#include "command_menu_fixture.h"
#include "dialogs/file_browser.h"

namespace tovrek {
namespace {

class CommandMenuActionsTest : public CommandMenuFixture, public ::testing::Test {};

TEST_F(CommandMenuActionsTest, ControlPanelAndDisplaySettingsGoThroughRundll32) {
  Choose(2, 2);
  Choose(6, 33);
  ASSERT_EQ(Executed().size(), 2u);
  for (const auto& e : Executed()) {
    EXPECT_EQ(e.verb, "Open");
    EXPECT_EQ(e.file, "rundll32.exe");
    EXPECT_FALSE(e.folder.has_value());
    EXPECT_EQ(e.showCommand, 1);
  }
  EXPECT_EQ(Executed()[0].parameters, "shell32.dll,Control_RunDLL");
  EXPECT_EQ(Executed()[1].parameters, "shell32.dll,Control_RunDLL desk.cpl");
}

// A switch is stored in the options file at once, and a second choice
// switches it back.
TEST_F(CommandMenuActionsTest, QuickOptionsAreToggledAndSaved) {
  // `line` is the 1-based line of the options file and `option` the field it mirrors, a pointer to
  // member so that one loop serves them all.
  struct Case {
    int top, offset;
    size_t line;
    uint8_t Options::*option;
  };
  const Case cases[] = {
      {10, 1, 38, &Options::Focus0},     {10, 4, 15, &Options::Muisklik0}, {10, 10, 43, &Options::PopupMenus0},
      {10, 24, 64, &Options::HideTooltipStrip}, {8, 1, 11, &Options::AnimatieAan}, {9, 31, 40, &Options::SkipCdCheck},
      {3, 13, 61, &Options::DwellClick},
  };
  for (const Case& c : cases) {
    // The options start at 0, so the first choice must give 1. Field and file are both compared,
    // which catches a toggle that is not saved.
    Choose(c.top, c.offset);
    EXPECT_EQ(t->options.*c.option, 1) << c.line;
    EXPECT_EQ(OptionLine(c.line), "1") << c.line;
    Choose(c.top, c.offset);
    EXPECT_EQ(t->options.*c.option, 0) << c.line;
    EXPECT_EQ(OptionLine(c.line), "0") << c.line;
  }
}

TEST_F(CommandMenuActionsTest, ChoicesOfAValueAreSaved) {
  t->options.AnimatieAan = 1;
  // +3 stands for value 1 and +5 for 3, so +6 gives 6 - 2 = 4.
  Choose(8, 6);
  EXPECT_EQ(t->options.Animatie, 4);
  EXPECT_EQ(OptionLine(12), "4");
  t->options.DwellClick = 1;
  // +15, +16 and +17 are the delays 0, 1 and 2.
  Choose(3, 17);
  EXPECT_EQ(OptionLine(62), "2");
  // One entry switches between two icon sizes instead of 0 and 1: the first choice stores 32, the
  // next 16.
  Choose(10, 14);
  EXPECT_EQ(OptionLine(46), "32");
  Choose(10, 14);
  EXPECT_EQ(OptionLine(46), "16");
  Choose(13, 1);
  EXPECT_EQ(OptionLine(54), "2");
  Choose(13, 1);
  EXPECT_EQ(OptionLine(54), "0");
  Choose(9, 33);  // "Drive &E"
  EXPECT_EQ(t->options.CdDrive, "E:\\");
  EXPECT_EQ(OptionLine(39), "E:\\");
  // A rate is set first because 0, the result expected, could otherwise be the starting value.
  t->options.Frequenties = 75;
  Choose(6, 30);
  EXPECT_EQ(t->options.Frequenties, 0);
}

TEST_F(CommandMenuActionsTest, DesktopIconsAreHiddenAtOnceAndTheOptionStored) {
  Choose(10, 6);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Hidden);
  EXPECT_EQ(fake.registry.explorerPolicies["NoDesktop"], 1u);
  EXPECT_EQ(OptionLine(19), "1");
  Choose(10, 6);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Shown);
  EXPECT_EQ(fake.registry.explorerPolicies["NoDesktop"], 0u);
  EXPECT_EQ(OptionLine(19), "0");
}

TEST_F(CommandMenuActionsTest, RunDialogIsCalledByTheWindowsKeyAndR) {
  Choose(11);
  // The Windows key goes down first and up last, so that R arrives while it is held; without the
  // last move it would stay down.
  const std::vector<std::pair<int, KeyMove>> expected{
      {vk::LWin, KeyMove::Down}, {'R', KeyMove::Down}, {'R', KeyMove::Up}, {vk::LWin, KeyMove::Up}};
  EXPECT_EQ(fake.input.keyEvents, expected);
}

TEST_F(CommandMenuActionsTest, ScreenSaverLockAndExit) {
  Choose(6, 35);
  EXPECT_EQ(fake.displaySettings.screenSaverStarts, 1);
  Choose(12);
  EXPECT_TRUE(t->bar.Locked);
  Choose(15);
  EXPECT_TRUE(t->core.Ending);
  EXPECT_TRUE(fake.system.ended);
}

TEST_F(CommandMenuActionsTest, CompactingTheBarsSaysSo) {
  // Slots 1 and 2 are left empty, so the item put in slot 3 has to move to slot 1.
  Put(3, "C:\\a.exe", "A");
  Choose(3, 3);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, t->Text(671));
  EXPECT_EQ(Boxes()[0].icon, BoxIcon::Information);
  EXPECT_EQ(t->items[1].Tooltip, "A");
}

TEST_F(CommandMenuActionsTest, StopAllClosesEveryMediaDeviceAndThePlaylistTimer) {
  fake.clock.Start(TimerId::Playlist, 500);
  Choose(9, 26);
  EXPECT_TRUE(fake.media.commands.end() != std::find(fake.media.commands.begin(), fake.media.commands.end(), "close all"));
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Playlist));
}

TEST_F(CommandMenuActionsTest, BarCascadeFirstEntryEditsTheBarsFirstSlot) {
  Choose(14, 18);  // the cascade at +18 is bar 3's; its first child is +19
  EXPECT_EQ(t->CurrentItem, 0);
  Choose(14, 19);
  EXPECT_EQ(t->CurrentItem, t->items.FirstSlot(3));
}

// Random wallpaper on asks for its folder; the stand-in browser chooses
// none, which switches it off again and forgets the list.
TEST_F(CommandMenuActionsTest, RandomWallpaperWithoutAFolderEndsOff) {
  const std::string list = "C:\\Tovrek\\Guest (Tovrek)\\Rndlist.tvk";
  fake.PutFile(list, "x");
  Choose(5, 12);
  EXPECT_EQ(t->options.RandomWallpaper, 0);
  EXPECT_FALSE(fake.files.Exists(list));
  EXPECT_EQ(OptionLine(58), "0");

  // This time the option is already on, so the same entry switches it off and clears the folder
  // along with the list.
  t->options.RandomWallpaper = 1;
  t->options.WallpaperFolder = "C:\\Pictures";
  fake.PutFile(list, "x");
  Choose(5, 12);
  EXPECT_EQ(t->options.RandomWallpaper, 0);
  EXPECT_EQ(t->options.WallpaperFolder, "");
  EXPECT_FALSE(fake.files.Exists(list));
}

TEST_F(CommandMenuActionsTest, RandomWallpaperTakesTheFolderChosenAndSetsAPictureFromIt) {
  fake.PutFile("C:\\Pictures\\a.bmp", BmpBytes(2, 2));
  fake.graphics.pictures["C:\\Pictures\\a.bmp"] = {2, 2};
  fake.forms.scripts["FrmBladeren"] = [this](Form& form) {
    EXPECT_EQ(form.caption, t->Text(245));
    static_cast<FrmBladeren&>(form).SetFolder("C:\\Pictures");
    form("CmdOK").onClick();
  };
  Choose(5, 12);
  EXPECT_EQ(t->options.RandomWallpaper, 1);
  // The folder is stored with a closing backslash, though it was chosen without one.
  EXPECT_EQ(t->options.WallpaperFolder, "C:\\Pictures\\");
  EXPECT_EQ(OptionLine(58), "1");
  EXPECT_EQ(OptionLine(59), "C:\\Pictures\\");
  EXPECT_TRUE(fake.files.Exists("C:\\Tovrek\\Guest (Tovrek)\\Rndlist.tvk"));
  EXPECT_EQ(t->options.Achtergrond, "C:\\Pictures\\a.bmp");
  // The desktop is given a bitmap in the user's own folder, while Achtergrond keeps the path of
  // the picture itself.
  EXPECT_EQ(fake.desktop.wallpaper, "C:\\Tovrek\\Guest (Tovrek)\\Tvk-Wallpaper.bmp");
}

// Every spacer takes the spacer icon chosen; the items are saved.
TEST_F(CommandMenuActionsTest, TheSpacerIconChosenGoesToEverySpacer) {
  fake.PutFile("C:\\Icons\\gap.ico", "");
  Put(1, "C:\\a.exe", "A");
  // The spacers lie in two bars, with an ordinary item in slot 1 whose icon must stay empty.
  t->items[2].Spatie = 1;
  t->items[t->items.FirstSlot(4)].Spatie = 1;
  fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    static_cast<FrmBladeren&>(form).LocateFile("C:\\Icons\\gap.ico");
    form("CmdOK").onClick();
  };
  Choose(3, 8);
  ASSERT_FALSE(t->pictures.PictureCancelled);
  EXPECT_EQ(t->options.SpatieIcoon, "C:\\Icons\\gap.ico");
  for (int slot : {2, t->items.FirstSlot(4)}) EXPECT_EQ(t->items[slot].Icoon, "C:\\Icons\\gap.ico") << slot;
  EXPECT_EQ(t->items[1].Icoon, "");
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, t->Text(688));
  EXPECT_NE(fake.FileContent(kLaunchItemsFile).find("C:\\Icons\\gap.ico"), std::string::npos);
}

TEST_F(CommandMenuActionsTest, WithoutSpacersTheChosenIconGoesNowhere) {
  fake.PutFile("C:\\Icons\\gap.ico", "");
  fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    form("TxtSelectie").text = "C:\\Icons\\gap.ico";
    form("CmdOK").onClick();
  };
  Choose(3, 8);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, t->Text(689));
  EXPECT_EQ(Boxes().back().icon, BoxIcon::Warning);
}

class WindowPick : public CommandMenuActionsTest {
 protected:
  static constexpr WindowRef kOther = 4242;
  // Choose does not return until the pick has ended, so the click has to be posted before it. The
  // event puts kOther under the pointer and holds the left button, which stays down until a test
  // releases it.
  void ClickAt(int64_t afterMs) {
    fake.clock.PostAt(fake.clock.nowMs + afterMs, [this] {
      fake.barWindows.windowAtPoint = kOther;
      fake.input.Hold(vk::LButton);
    });
  }
};

TEST_F(WindowPick, TheClickedWindowIsKeptOnTopOrReleased) {
  fake.windows.topLevelOf[kOther] = 4200;  // the click lands on a control of window 4200
  ClickAt(400);
  Choose(10, 20);
  EXPECT_TRUE(fake.log.Contains("SetZOrder 4200 topmost"));
  EXPECT_FALSE(fake.clock.IsOn(TimerId::WindowPicker));
  // The pick waited for the click: 8 hours are 28,800,000 ms, and the click came 400 ms after
  // that.
  EXPECT_GE(fake.clock.nowMs, 8LL * 3600 * 1000 + 400);

  // The first click left the button down, and a pick begins only once it is up.
  fake.input.Hold(vk::LButton, false);
  ClickAt(100);
  Choose(10, 21);
  EXPECT_TRUE(fake.log.Contains("SetZOrder 4200 notopmost"));
}

// The button that chose the entry may still be down: the window under the
// pointer then is not the pick.
TEST_F(WindowPick, ThePickBeginsOnceTheChoosingButtonIsUp) {
  // The button is down at 0 ms with window 777 under the pointer, goes up at 200, and the click on
  // 4242 follows at 600.
  fake.input.Hold(vk::LButton);
  fake.barWindows.windowAtPoint = 777;
  fake.clock.PostAt(fake.clock.nowMs + 200, [this] { fake.input.Hold(vk::LButton, false); });
  ClickAt(600);
  Choose(10, 20);
  EXPECT_FALSE(fake.log.Contains("SetZOrder 777"));
  EXPECT_TRUE(fake.log.Contains("SetZOrder 4242 topmost"));
}

TEST_F(WindowPick, EscapeChangesNothing) {
  fake.clock.PostAt(fake.clock.nowMs + 300, [this] { fake.input.Hold(vk::Escape); });
  fake.barWindows.windowAtPoint = kOther;
  Choose(10, 20);
  for (const std::string& call : fake.log.calls) EXPECT_EQ(call.find("SetZOrder 4242"), std::string::npos) << call;
  EXPECT_FALSE(fake.clock.IsOn(TimerId::WindowPicker));
}

}  // namespace
}  // namespace tovrek
