// The tray icon's pictures, and what its clicks do besides switching the
// bar: the command menu, ending Windows by the modifier keys, and the
// dialog brought back while the program is busy.
#include <gtest/gtest.h>

#include "bar/tray_icon.h"
#include "core/poll_timer.h"
#include "launch_fixture.h"
#include "tray_click.h"

namespace tovrek {
namespace {

class TrayPictures : public ::testing::Test, public LaunchFixture {
 public:
  void Click(int message) { ClickTrayIcon(*t, message); }
};

TEST_F(TrayPictures, TrayIcoonChoosesThePairOfPictures) {
  using I = TrayImage;
  // The option number is not the picture number: 1 gives A4 and B4, and 5 gives A1 and B1. A1 has
  // two roles, the inactive picture for option 0 and the active one for option 5.
  const struct {
    uint8_t trayIcoon;
    TrayImage active, inactive;
  } cases[] = {{0, I::Program, I::A1}, {1, I::A4, I::B4}, {2, I::A5, I::B5},
               {3, I::A2, I::B2},      {4, I::A3, I::B3}, {5, I::A1, I::B1}};
  for (const auto& c : cases) {
    t->options.TrayIcoon = c.trayIcoon;
    SetTrayPictures(*t);
    EXPECT_EQ(t->tray.active, c.active) << int(c.trayIcoon);
    EXPECT_EQ(t->tray.inactive, c.inactive) << int(c.trayIcoon);
  }
  // The pair expected here is that of the last row, option 5; another row added at the end changes
  // it.
  t->options.TrayIcoon = 9;  // out of range: the pair stays
  SetTrayPictures(*t);
  EXPECT_EQ(t->tray.active, I::A1);
  EXPECT_EQ(t->tray.inactive, I::B1);
}

TEST_F(TrayPictures, ThePrimaryClickShowsTheInactivePictureAndBack) {
  // SetTrayPictures is not called by the test, so the click itself must take up the new option.
  t->options.TrayIcoon = 2;
  Click(kTrayLeftButtonUp);
  EXPECT_EQ(fake.shell.trayImage, TrayImage::B5);
  EXPECT_EQ(fake.shell.trayTip, " Tovrek (inactive) - user Guest (Main) ");
  // Of the two spaces after TrayModify, one separates the call from its argument and one is the
  // tip's own leading space.
  EXPECT_EQ(fake.log.calls.back(), "TrayModify  Tovrek (inactive) - user Guest (Main) ");
  Click(kTrayLeftButtonUp);
  EXPECT_EQ(fake.shell.trayImage, TrayImage::A5);
  EXPECT_EQ(fake.shell.trayTip, " Tovrek - user Guest (Main) ");
}

TEST_F(TrayPictures, TheOptionsLoadAddsTheIconWithItsActivePicture) {
  t->options.TrayIcoon = 3;
  // Clears the shown flag first, so that the update has to add the icon rather than find it there.
  fake.shell.trayShown = false;
  UpdateTrayIcon(*t);
  EXPECT_TRUE(fake.shell.trayShown);
  EXPECT_EQ(fake.shell.trayImage, TrayImage::A2);
  // With BalkIcoon 1 and a refresh asked for, the same call takes the icon away again.
  t->options.BalkIcoon = 1;
  t->core.TrayRefresh = true;
  UpdateTrayIcon(*t);
  EXPECT_FALSE(fake.shell.trayShown);
}

TEST_F(TrayPictures, TheSecondaryClickAsksForTheCommandMenuUnlessTheBarIsOffOrLocked) {
  const struct {
    const char* name;
    uint8_t muisklik2;
    int message;
    uint8_t inactive;
    bool locked;
    bool asks;
  } cases[] = {{"right", 0, kTrayRightButtonUp, 0, false, true},
               {"left, swapped", 1, kTrayLeftButtonUp, 0, false, true},
               {"left", 0, kTrayLeftButtonUp, 0, false, false},
               {"bar off", 0, kTrayRightButtonUp, 1, false, false},
               {"locked", 0, kTrayRightButtonUp, 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchFixture f;
    f.t->options.Muisklik2 = c.muisklik2;
    f.t->launch.BarInactive = c.inactive;
    f.t->bar.Locked = c.locked;
    ClickTrayIcon(*f.t, c.message);
    EXPECT_EQ(f.t->poll.CommandMenuRequest, c.asks);
  }
}

TEST_F(TrayPictures, ShiftCtrlOrAltWithAClickEndWindows) {
  const struct {
    std::vector<int> held;
    int message;
    const char* exitCall;
  } cases[] = {{{vk::Shift}, kTrayLeftButtonUp, "ExitWindowsEx 13"},
               {{vk::Control}, kTrayRightButtonUp, "ExitWindowsEx 2"},
               {{vk::Menu}, kTrayLeftButtonUp, "ExitWindowsEx 0"},
               {{vk::Control, vk::Shift}, kTrayLeftButtonUp, "ExitWindowsEx 13"},
               {{vk::Menu, vk::Control}, kTrayRightButtonUp, "ExitWindowsEx 2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exitCall);
    LaunchFixture f;
    for (int key : c.held) f.fake.input.Hold(key);
    ClickTrayIcon(*f.t, c.message);
    EXPECT_EQ(f.fake.log.Count("ExitWindowsEx"), 1);
    EXPECT_TRUE(f.fake.log.Contains(c.exitCall));
    EXPECT_TRUE(f.t->core.Ending);
    EXPECT_EQ(f.t->launch.BarInactive, 0);
  }
  // A mouse move with Shift held is no click.
  LaunchFixture f;
  f.fake.input.Hold(vk::Shift);
  OnTrayIconMessage(*f.t, 512);
  EXPECT_FALSE(f.fake.log.Contains("ExitWindowsEx"));
}

TEST_F(TrayPictures, WhileBusyOnlyTheSecondaryClickBringsAModalDialogBack) {
  const WindowRef dialog = 4711;
  fake.windows.shown.insert(dialog);
  t->bar.LastFrontWindow = dialog;
  t->bar.BarShown = true;
  // Shift stays down for all three clicks, to show that the keys do not end Windows while the
  // program is busy.
  fake.input.Hold(vk::Shift);
  StartPollTimer(*t);
  Click(kTrayRightButtonUp);  // the poll timer runs: no modal dialog
  EXPECT_FALSE(fake.log.Contains("SetForegroundWindow 4711"));
  // A stopped poll timer together with a shown front window is what marks a modal dialog as open.
  StopPollTimer(*t);
  Click(kTrayLeftButtonUp);
  EXPECT_FALSE(fake.log.Contains("SetForegroundWindow 4711"));
  // Comes last because the log keeps earlier calls: the two checks that nothing was brought
  // forward must run before this click.
  Click(kTrayRightButtonUp);
  EXPECT_TRUE(fake.log.Contains("SetForegroundWindow 4711"));
  EXPECT_FALSE(fake.log.Contains("ExitWindowsEx"));
  EXPECT_FALSE(t->poll.CommandMenuRequest);
  EXPECT_EQ(t->launch.BarInactive, 0);
}

}  // namespace
}  // namespace tovrek
