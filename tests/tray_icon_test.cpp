// The tray icon's clicks: a primary click switches the bar off and on.
#include <gtest/gtest.h>

#include <functional>

#include "actions/launch.h"
#include "bar/tray_icon.h"
#include "core/unload_forms.h"
#include "launch_fixture.h"
#include "tray_click.h"

namespace tovrek {
namespace {

class TrayIcon : public ::testing::Test, public LaunchFixture {
 public:
  void Click(int message) { ClickTrayIcon(*t, message); }
};

// With AutoActiveer 1 an Actief launch leaves the bar off; the icon is the
// way back.
TEST_F(TrayIcon, APrimaryClickBringsBackTheBarAnActiefLaunchSwitchedOff) {
  Put(1, "C:\\App\\edit.exe", "Editor").Actief = 1;
  t->options.AutoActiveer = 1;
  t->core.RestartStamp = 5;
  Act(1, action_shift::Plain);
  // These are ASSERTs because a click is a toggle: if the launch had left the bar on, the first
  // click would switch it off and the later checks would mean nothing.
  ASSERT_EQ(t->launch.BarInactive, 1);
  ASSERT_FALSE(PollOn());

  Click(kTrayLeftButtonUp);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_TRUE(PollOn());
  EXPECT_EQ(fake.shell.trayTip, " Tovrek - user Guest (Main) ");

  // And off again.
  Click(kTrayLeftButtonUp);
  EXPECT_EQ(t->launch.BarInactive, 1);
  EXPECT_FALSE(PollOn());
  EXPECT_EQ(fake.shell.trayTip, " Tovrek (inactive) - user Guest (Main) ");
}

// A release with no press on the icon before it is no click: the window
// system hands the icon the release of a right press that closed a menu
// elsewhere, which must not open the command menu or switch the bar off.
TEST_F(TrayIcon, AReleaseWithoutItsPressIsNoClick) {
  for (int release : {kTrayRightButtonUp, kTrayLeftButtonUp}) {
    SCOPED_TRACE(release);
    OnTrayIconMessage(*t, release);
    EXPECT_FALSE(t->poll.CommandMenuRequest);
    EXPECT_EQ(t->launch.BarInactive, 0);
  }
  OnTrayIconMessage(*t, kTrayLeftButtonDown);
  OnTrayIconMessage(*t, kTrayRightButtonUp);  // the left press does not count for the right release
  EXPECT_FALSE(t->poll.CommandMenuRequest);
  OnTrayIconMessage(*t, kTrayRightButtonDown);
  OnTrayIconMessage(*t, kTrayRightButtonUp);
  EXPECT_TRUE(t->poll.CommandMenuRequest);
  t->poll.CommandMenuRequest = false;
  OnTrayIconMessage(*t, kTrayRightButtonUp);  // each press makes one click
  EXPECT_FALSE(t->poll.CommandMenuRequest);
}

// A task bar made anew (Explorer restarted) has lost the icon: it comes
// back with the picture of the bar's state; one that kept it is only
// updated, and with no icon asked for nothing is added.
TEST_F(TrayIcon, TheIconComesBackWhenTheTaskBarIsMadeAnew) {
  t->tray.active = TrayImage::A4;
  t->tray.inactive = TrayImage::B4;
  t->launch.BarInactive = 1;
  fake.shell.trayShown = false;  // the new task bar holds no icon
  OnTaskbarCreated(*t);
  EXPECT_TRUE(fake.shell.trayShown);
  EXPECT_EQ(fake.shell.trayImage, TrayImage::B4);
  EXPECT_EQ(fake.shell.trayTip, " Tovrek (inactive) - user Guest (Main) ");

  fake.log.calls.clear();
  t->launch.BarInactive = 0;
  OnTaskbarCreated(*t);  // the task bar still has it
  EXPECT_TRUE(fake.log.Contains("TrayModify"));
  EXPECT_EQ(fake.shell.trayImage, TrayImage::A4);

  fake.shell.trayShown = false;
  t->options.BalkIcoon = 1;
  OnTaskbarCreated(*t);
  EXPECT_FALSE(fake.shell.trayShown);
}

// A click while the launch waits for its program ends the wait.
TEST_F(TrayIcon, APrimaryClickEndsTheWaitForALaunchedProgram) {
  Put(1, "C:\\App\\edit.exe", "Editor").Actief = 1;
  StartsChild(60000, 0);
  const int64_t start = fake.clock.nowMs;
  // The click is queued before the launch, because Act does not return while it waits. It falls
  // due at 3000 ms, and the limit of 3500 leaves 500 ms for the wait to notice it, far short of
  // the program's 60000 ms.
  fake.clock.PostAt(start + 3000, [this] { Click(kTrayLeftButtonUp); });
  Act(1, action_shift::Plain);
  EXPECT_LT(fake.clock.nowMs - start, 3500);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_TRUE(PollOn());
}

struct ClickCase {
  const char* name;
  uint8_t muisklik2;
  int message;
  bool switches;
};

// TrayIcon already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class TrayButtons : public TrayIcon, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TrayButtons, OnlyThePrimaryButtonSwitches) {
  t->options.Muisklik2 = GetParam().muisklik2;
  // Starts with the bar off, so a click that counts gives 0 and a running poll timer, while an
  // ignored one leaves 1 and no timer.
  t->launch.BarInactive = 1;
  Click(GetParam().message);
  EXPECT_EQ(t->launch.BarInactive, GetParam().switches ? 0 : 1);
  EXPECT_EQ(PollOn(), GetParam().switches);
}

// Muisklik2 set to 1 makes the right button the primary one. The press is ignored and the release
// acts, otherwise one click would toggle twice. The names become part of the test names, so they
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TrayButtons,
    ::testing::Values(ClickCase{"Left", 0, kTrayLeftButtonUp, true}, ClickCase{"Right", 0, kTrayRightButtonUp, false},
                      ClickCase{"SwappedRight", 1, kTrayRightButtonUp, true},
                      ClickCase{"SwappedLeft", 1, kTrayLeftButtonUp, false},
                      ClickCase{"MouseMove", 0, 512, false}, ClickCase{"LeftDown", 0, 513, false}),
    [](const ::testing::TestParamInfo<ClickCase>& p) { return std::string(p.param.name); });

// The parameters are made before a fixture exists, so a row holds a function that is given the
// program once the test runs.
struct BusyCase {
  const char* name;
  std::function<void(Tovrek&)> busy;
};

class TrayWhileBusy : public TrayIcon, public ::testing::WithParamInterface<BusyCase> {};

// Neither button switches the bar or asks for the command menu.
TEST_P(TrayWhileBusy, AClickDoesNothing) {
  GetParam().busy(*t);
  const bool asked = t->poll.CommandMenuRequest;
  Click(kTrayLeftButtonUp);
  Click(kTrayRightButtonUp);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_FALSE(fake.log.Contains("TrayModify"));
  EXPECT_EQ(t->poll.CommandMenuRequest, asked);
}

INSTANTIATE_TEST_SUITE_P(
    Busy, TrayWhileBusy,
    ::testing::Values(BusyCase{"BarShown", [](Tovrek& tv) { tv.bar.BarShown = true; }},
                      BusyCase{"Dragging", [](Tovrek& tv) { tv.bar.Dragging = true; }},
                      BusyCase{"SlotMode", [](Tovrek& tv) { tv.bar.SlotMode = slot_mode::Dialog; }},
                      BusyCase{"CommandMenuAsked", [](Tovrek& tv) { tv.poll.CommandMenuRequest = true; }},
                      BusyCase{"Pasting", [](Tovrek& tv) { tv.drop.PasteState = paste_state::Pasting; }},
                      BusyCase{"PasteFoundTheBarFull", [](Tovrek& tv) { tv.drop.PasteState = paste_state::BarWasFull; }},
                      BusyCase{"Ending", [](Tovrek& tv) { tv.core.Ending = true; }},
                      BusyCase{"DialogOpen",
                               [](Tovrek& tv) {
                                 static Form dialog("FrmOpties", "Options", 6000, 4000);
                                 RegisterDialog(tv, DialogKind::Options, &dialog);
                               }}),
    [](const ::testing::TestParamInfo<BusyCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tovrek
