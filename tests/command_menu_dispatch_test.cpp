/*
 * Checks how an entry index of the command menu is translated into a command, without carrying any
 * command out. Each test builds a skeleton, turns a top-level number and an offset into an index
 * with At, and compares what CommandFor returns: the command, its number, the option it works on
 * or its text. Indexes that stand for no command and those above the skeleton are covered as well.
 * The offsets hold for the facts the skeleton was built from, so a different number of CD drives
 * or phonebook entries moves some of them.
 */
#include <gtest/gtest.h>

#include "actions/command_menu_actions.h"
#include "actions/leave_windows.h"
#include "command_menu_fixture.h"
#include "desktop/pictures.h"
#include "media/media_command.h"
#include "media/music_menus.h"

namespace tovrek {
namespace {

class CommandMenuDispatchTest : public CommandMenuFixture, public ::testing::Test {};

using Opt = uint8_t Options::*;

// Each position of the skeleton carries its own command.
TEST_F(CommandMenuDispatchTest, EveryPositionOfTheTableGoesToItsCommand) {
  // At reads the positions from the layout, so the skeleton has to be built first.
  Build();
  // What `value` means depends on the command: the transport action for media, the step for the
  // volume, the bar number for EditBar, the new value for SetOption. `option` is set only for the
  // commands tied to an Options member, here Toggle, SetOption and DesktopIcons; for the others it
  // must be null.
  struct Case {
    int top, offset;
    Command command;
    int value;
    Opt option;
  };
  const int mediaPlay = static_cast<int>(Transport::Play), mediaRandom = static_cast<int>(Transport::RandomPlay);
  // The numbers follow from the position. Animation entries carry their offset less 2, so T8+3
  // gives 1 and T8+7 gives 5. Bars run backwards: T14+2 is the first child of the first cascade
  // and gives bar 8, T14+26 that of the last and gives bar 1. Rows with offset 0 are top-level
  // entries that are commands themselves and open no cascade.
  const Case cases[] = {
      {1, 0, Command::Help, 0, nullptr},
      {2, 1, Command::OptionsDialog, 0, nullptr},
      {2, 2, Command::ControlPanel, 0, nullptr},
      {3, 1, Command::EditItems, 0, nullptr},
      {3, 3, Command::CompactBars, 0, nullptr},
      {3, 5, Command::CheckItems, 0, nullptr},
      {3, 7, Command::ChoosePicture, kSpacerIcon, nullptr},
      {3, 8, Command::SpacerIconToAll, 0, nullptr},
      {3, 10, Command::ChoosePicture, kMouseCursor, nullptr},
      {3, 13, Command::Toggle, 0, &Options::DwellClick},
      {3, 16, Command::SetOption, 1, &Options::DwellDelay},
      {4, 0, Command::UsersDialog, 0, nullptr},
      {5, 1, Command::ChoosePicture, kBarPicture, nullptr},
      {5, 2, Command::ChoosePicture, kHighlightPicture, nullptr},
      {5, 3, Command::ChoosePicture, kPopupPicture, nullptr},
      {5, 6, Command::Wallpaper, 0, nullptr},
      {5, 12, Command::RandomWallpaper, 0, nullptr},
      {6, 30, Command::RefreshRateNone, 0, nullptr},
      {6, 31, Command::RefreshRateDialog, 0, nullptr},
      {6, 33, Command::DisplaySettings, 0, nullptr},
      {6, 35, Command::ScreenSaver, 0, nullptr},
      {7, 1, Command::LeaveWindows, static_cast<int>(EndMode::LogOff), nullptr},
      {7, 2, Command::LeaveWindows, static_cast<int>(EndMode::Restart), nullptr},
      {7, 3, Command::LeaveWindows, static_cast<int>(EndMode::ShutDown), nullptr},
      {8, 1, Command::Toggle, 0, &Options::AnimatieAan},
      {8, 3, Command::SetOption, 1, &Options::Animatie},
      {8, 7, Command::SetOption, 5, &Options::Animatie},
      {9, 2, Command::ChooseMusic, 0, nullptr},
      {9, 4, Command::MediaFiles, mediaPlay, nullptr},
      {9, 5, Command::MediaFiles, mediaRandom, nullptr},
      {9, 8, Command::MediaFiles, static_cast<int>(Transport::Stop), nullptr},
      {9, 11, Command::MediaFiles, static_cast<int>(Transport::Previous), nullptr},
      {9, 14, Command::MediaCd, mediaRandom, nullptr},
      {9, 19, Command::MediaCd, static_cast<int>(Transport::Next), nullptr},
      {9, 22, Command::Volume, 10, nullptr},
      {9, 23, Command::Volume, -10, nullptr},
      {9, 24, Command::Volume, 0, nullptr},
      {9, 26, Command::StopAll, 0, nullptr},
      {9, 28, Command::Media, static_cast<int>(MediaCode::Eject), nullptr},
      {9, 29, Command::Media, static_cast<int>(MediaCode::CloseDoor), nullptr},
      {9, 31, Command::Toggle, 0, &Options::SkipCdCheck},
      {9, 34, Command::CdDrive, 0, nullptr},
      {10, 1, Command::Toggle, 0, &Options::Focus0},
      {10, 2, Command::Toggle, 0, &Options::Focus1},
      {10, 6, Command::DesktopIcons, 0, &Options::Focus2},
      {10, 7, Command::Toggle, 0, &Options::Muisklik2},
      {10, 12, Command::Toggle, 0, &Options::PopupMenus2},
      {10, 14, Command::MenuIconSize, 0, nullptr},
      {10, 17, Command::Toggle, 0, &Options::SystemMenuColours},
      {10, 20, Command::WindowOnTop, 0, nullptr},
      {10, 21, Command::WindowOffTop, 0, nullptr},
      {10, 24, Command::Toggle, 0, &Options::HideTooltipStrip},
      {11, 0, Command::RunDialog, 0, nullptr},
      {12, 0, Command::Lock, 0, nullptr},
      {13, 1, Command::DialFlags, 0, nullptr},
      {13, 4, Command::HangUp, 0, nullptr},  // no phonebook: +M+5 with M = -1
      {14, 2, Command::EditBar, 8, nullptr},
      {14, 26, Command::EditBar, 1, nullptr},
      {15, 0, Command::Exit, 0, nullptr},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row, each named as
  // top+offset.
  for (const Case& c : cases) {
    const CommandChoice r = CommandFor(layout, At(c.top, c.offset));
    EXPECT_EQ(r.command, c.command) << c.top << "+" << c.offset;
    EXPECT_EQ(r.value, c.value) << c.top << "+" << c.offset;
    EXPECT_EQ(r.option, c.option) << c.top << "+" << c.offset;
  }
}

// 0 and -3 are no entries at all, and 2 is the separator between the first two top-level entries.
// At(14, 1) is bar 8's cascade and At(14, 3) the separator inside it. The entry between those two,
// T14+2, does have a command, so an offset that is wrong by one shows up here.
TEST_F(CommandMenuDispatchTest, SeparatorsCascadesAndNothingChosenDoNothing) {
  Build();
  for (int chosen : {0, -3, 2, At(2), At(3, 2), At(3, 12), At(6, 7), At(6, 29), At(9, 1), At(9, 32), At(10, 19), At(14),
                     At(14, 1), At(14, 3)})
    EXPECT_EQ(CommandFor(layout, chosen).command, Command::None) << chosen;
}

// The folder builders raise the fixed count after every bar item; what
// decides is the skeleton's own count.
TEST_F(CommandMenuDispatchTest, EveryEntryAboveTheSkeletonGoesToTheBarCascadeChoice) {
  Build();
  // The skeleton's last entry is Exit, so the border lies exactly between Count() and Count() + 1.
  // An entry added behind Exit would break this.
  EXPECT_EQ(CommandFor(layout, layout.Count()).command, Command::Exit);
  for (int chosen : {layout.Count() + 1, layout.Count() + 40})
    EXPECT_EQ(CommandFor(layout, chosen).command, Command::BarCascadeEntry);
}

// A display mode is passed on as text, not as a number, so the caption in the skeleton is also the
// data the command works with. A change to its wording or spacing reaches the command too.
TEST_F(CommandMenuDispatchTest, DisplayModesCarryTheirCaption) {
  Build();
  const CommandChoice r = CommandFor(layout, At(6, 10));
  EXPECT_EQ(r.command, Command::DisplayMode);
  EXPECT_EQ(r.text, "1024 x 768 x 16");
  EXPECT_EQ(CommandFor(layout, At(6, 27)).text, "1600 x 1200 x 32");
}

TEST_F(CommandMenuDispatchTest, PhonebookEntriesDialByName) {
  CommandMenuFacts f = GatherCommandMenuFacts(*t);
  f.phonebook = {"Home", "Work"};
  f.connected = true;
  f.connection = "Work";
  // The layout is assigned directly, because Build would gather the facts anew and lose the
  // phonebook set here.
  layout = BuildCommandSkeleton(*t, f);
  // M is the highest phonebook index, 1 for two names. The names run backwards from T13+3, so Work
  // is at +3 and Home at +4. The separator follows at M+4 = 5 and the hang-up entry at M+5 = 6.
  const CommandChoice first = CommandFor(layout, At(13, 3));
  EXPECT_EQ(first.command, Command::Dial);
  EXPECT_EQ(first.text, "Work");  // the caption carries " (connected)"; the name does not
  EXPECT_EQ(CommandFor(layout, At(13, 4)).text, "Home");
  EXPECT_EQ(CommandFor(layout, At(13, 5)).command, Command::None);
  EXPECT_EQ(CommandFor(layout, At(13, 6)).command, Command::HangUp);
}

}  // namespace
}  // namespace tovrek
