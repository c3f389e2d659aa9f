#include <gtest/gtest.h>

#include "core/command_line.h"
#include "core/poll_loop.h"
#include "core/pump_pause.h"
#include "core/screen_size.h"
#include "poll_fixture.h"
#include "store/item_line.h"

namespace tovrek {
namespace {

// ---- The zone table -----------------------------------------------------------

ZoneSettings Screen1024(int Hoek = 10, int WerkAfstand = 0) {
  ZoneSettings s;
  s.screenWidth = 1024;
  s.screenHeight = 768;
  s.Hoek = Hoek;
  s.WerkAfstand = WerkAfstand;
  s.ButtonPitch = 660;
  return s;
}

// The first bar whose zone holds the point, 0 for none.
int BarAt(const BarZones& z, Point p) {
  for (int bar = 1; bar <= 8; ++bar)
    if (ZoneHolds(z, bar, p)) return bar;
  return 0;
}

TEST(Zones, IdleZonesOnA1024By768Screen) {
  const BarZones z = ComputeZones(Screen1024());
  EXPECT_EQ(z.halfWidth, 507);
  EXPECT_EQ(z.halfHeight, 379);
  EXPECT_EQ(z.depth, 3);
  EXPECT_EQ(z.cornerGap, 10);
  struct Case {
    Point p;
    int bar;
  };
  const Case cases[] = {
      {{5, 0}, 0},      {{9, 0}, 0},      {{10, 0}, 1},     {{506, 0}, 1},    {{507, 0}, 0},    {{517, 0}, 0},
      {{518, 0}, 2},    {{1013, 0}, 2},   {{1014, 0}, 0},   {{10, 2}, 1},     {{10, 3}, 0},     {{300, 3}, 0},
      {{1023, 10}, 3},  {{1021, 10}, 0},  {{1022, 9}, 0},   {{1024, 378}, 3}, {{1023, 379}, 0}, {{1023, 389}, 0},
      {{1023, 390}, 4}, {{1023, 757}, 4}, {{1023, 758}, 0}, {{1013, 767}, 5}, {{518, 768}, 5},  {{517, 767}, 0},
      {{506, 767}, 6},  {{10, 766}, 6},   {{600, 765}, 0},  {{0, 757}, 7},    {{2, 390}, 7},    {{0, 389}, 0},
      {{0, 378}, 8},    {{2, 10}, 8},     {{0, 9}, 0},      {{3, 100}, 0},    {{512, 384}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
    EXPECT_EQ(BarAt(z, c.p), c.bar);
  }
}

TEST(Zones, WerkAfstandWidensTheDeadStretchByANineteenthAStep) {
  struct Case {
    int WerkAfstand, halfWidth, halfHeight;
  };
  // 512 - k x 53.89 and 384 - k x 40.42, in whole pixels.
  for (const Case c : {Case{0, 507, 379}, Case{1, 458, 344}, Case{2, 404, 303}, Case{9, 27, 20}}) {
    SCOPED_TRACE(c.WerkAfstand);
    const BarZones z = ComputeZones(Screen1024(10, c.WerkAfstand));
    EXPECT_EQ(z.halfWidth, c.halfWidth);
    EXPECT_EQ(z.halfHeight, c.halfHeight);
  }
  const BarZones z = ComputeZones(Screen1024(10, 1));
  EXPECT_EQ(BarAt(z, {457, 0}), 1);
  EXPECT_EQ(BarAt(z, {458, 0}), 0);
  EXPECT_EQ(BarAt(z, {1024 - 458, 0}), 0);
  EXPECT_EQ(BarAt(z, {1024 - 457, 0}), 2);
}

TEST(Zones, AShownBarReachesDeeperAndAlongItsWholeLength) {
  ZoneSettings s = Screen1024();
  s.barShown = true;
  s.shownButtons = 3;
  BarZones z = ComputeZones(s);
  EXPECT_EQ(z.depth, 44);  // one button pitch: 660 twips at 15 twips per pixel
  EXPECT_EQ(z.cornerGap, 0);
  EXPECT_EQ(z.halfWidth, 507);  // (3 + 1) x 44 is shorter than the idle length
  EXPECT_EQ(BarAt(z, {100, 43}), 1);
  EXPECT_EQ(BarAt(z, {100, 44}), 0);

  s.shownButtons = 15;  // (15 + 1) x 44 = 704 pixels
  s.Focus = 2;
  z = ComputeZones(s);
  EXPECT_EQ(z.halfWidth, 748);  // (15 + 2) x 44
  EXPECT_EQ(z.halfHeight, 748);
  EXPECT_EQ(z.depth, 88);
  EXPECT_EQ(BarAt(z, {747, 87}), 1);

  s = Screen1024();
  s.menuSwitchRequest = true;  // deep as a shown bar, but no longer
  z = ComputeZones(s);
  EXPECT_EQ(z.depth, 44);
  EXPECT_EQ(z.halfWidth, 507);
  EXPECT_EQ(z.cornerGap, 0);

  s = Screen1024();
  s.dragging = true;  // a drag reaches the corners
  z = ComputeZones(s);
  EXPECT_EQ(z.depth, 3);
  EXPECT_EQ(z.cornerGap, 0);
  EXPECT_EQ(BarAt(z, {0, 0}), 1);
}

// ---- Showing and hiding through the timer -------------------------------------

class PollLoop : public ::testing::Test, public PollFixture {};

TEST_F(PollLoop, TheTopEdgesLeftHalfShowsBarOneUntilThePointerLeavesItsZone) {
  PointerAt(100, 0);
  RunFor(60);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 1);
  EXPECT_TRUE(t->bar.BarShown);
  EXPECT_EQ(t->poll.LastPointer, (Point{100, 0}));

  PointerAt(100, 43);  // onto the bar: the shown bar's zone is 44 pixels deep
  RunFor(100);
  EXPECT_TRUE(BarVisible());

  PointerAt(100, 44);
  RunFor(50);
  EXPECT_FALSE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 0);
  EXPECT_FALSE(t->bar.BarShown);
  EXPECT_EQ(t->poll.zones.depth, 3);
}

// The tick keeps the screen size between ticks; a display change (the
// window's WM_DISPLAYCHANGE) makes it follow the new size.
TEST_F(PollLoop, TheZonesFollowTheScreenSizeAfterADisplayChange) {
  RunFor(60);  // the size is asked once
  fake.system.screen.width = 800;
  fake.system.screen.height = 600;
  PointerAt(450, 0);  // the left half of the top edge at 1024 pixels, the right half at 800
  RunFor(60);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 1);
  PointerAt(450, 300);
  RunFor(60);
  ASSERT_EQ(t->CurrentBar, 0);

  ScreenSizeChanged(*t);
  EXPECT_EQ(ScreenSize(*t), (Point{800, 600}));
  PointerAt(450, 0);
  RunFor(60);
  EXPECT_EQ(t->CurrentBar, 2);
  EXPECT_FALSE(BarVisible());  // bar 2 has no items
}

TEST_F(PollLoop, TheCornerGapAndTheMiddleShowNothing) {
  for (Point p : {Point{5, 0}, Point{510, 0}, Point{100, 3}, Point{512, 384}}) {
    PointerAt(p.x, p.y);
    RunFor(100);
    EXPECT_FALSE(BarVisible()) << p.x << "," << p.y;
    EXPECT_EQ(t->CurrentBar, 0);
  }
}

TEST_F(PollLoop, SensitivityTouchOfAHundredMillisecondsShowsNothing) {
  t->options.Gevoeligheid = 300;
  PointerAt(100, 0);
  PointerAtLater(100, 600, 400);
  RunFor(1000);
  EXPECT_FALSE(fake.log.Contains("Show FrmTovrek"));
  EXPECT_FALSE(t->poll.DelayDone);
}

TEST_F(PollLoop, SensitivityRestOfFiveHundredMillisecondsShowsTheBar) {
  t->options.Gevoeligheid = 300;
  PointerAt(100, 0);
  bool shownEarly = true;
  fake.clock.PostAt(fake.clock.nowMs + 340, [&] { shownEarly = BarVisible(); });
  RunFor(500);
  EXPECT_FALSE(shownEarly);  // the first tick (at 50 ms) waits 300 ms
  EXPECT_TRUE(BarVisible());
}

TEST_F(PollLoop, TheTickIsNotReenteredWhileItPauses) {
  t->options.Gevoeligheid = 300;
  PointerAt(100, 0);
  PointerAtLater(100, 600, 400);
  Point seenDuringPause;
  fake.clock.PostAt(fake.clock.nowMs + 250, [&] { seenDuringPause = t->poll.LastPointer; });
  RunFor(300);
  // The poll timer fell due four times during the pause; none of those ticks ran.
  EXPECT_EQ(seenDuringPause, (Point{100, 0}));
  EXPECT_TRUE(t->poll.InTick == false);
  RunFor(100);
  EXPECT_EQ(t->poll.LastPointer, (Point{600, 400}));
}

TEST_F(PollLoop, ClickConditionWantsAClickAfterThePointerArrived) {
  t->options.Muisklik0 = 1;
  Hold(vk::LButton);
  PointerAt(100, 0);
  RunFor(200);  // arrived with the button held: not armed
  EXPECT_FALSE(BarVisible());
  EXPECT_FALSE(t->poll.ClickArmed);
  Hold(vk::LButton, false);
  RunFor(100);  // released at the edge: armed, still nothing
  EXPECT_FALSE(BarVisible());
  EXPECT_TRUE(t->poll.ClickArmed);
  Hold(vk::LButton);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
  EXPECT_TRUE(t->poll.ShownOnPress);  // this press does not release the bar
}

TEST_F(PollLoop, LeavingTheEdgeDisarmsTheClick) {
  t->options.Muisklik0 = 1;
  PointerAt(100, 0);
  RunFor(100);
  EXPECT_TRUE(t->poll.ClickArmed);
  PointerAt(600, 400);
  RunFor(50);
  EXPECT_FALSE(t->poll.ClickArmed);
}

TEST_F(PollLoop, ShiftConditionShowsTheBarOnlyWithShiftHeld) {
  t->options.Muisklik1 = 1;
  PointerAt(100, 0);
  RunFor(300);
  EXPECT_FALSE(BarVisible());
  Hold(vk::Shift);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
  Hold(vk::Shift, false);
  RunFor(200);  // once shown it stays without Shift
  EXPECT_TRUE(BarVisible());
}

TEST_F(PollLoop, ForcedBarSkipsDelayAndConditions) {
  t->options.Gevoeligheid = 300;
  t->options.Muisklik1 = 1;
  t->bar.ForcedBar = true;
  PointerAt(100, 0);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
  EXPECT_FALSE(t->bar.ForcedBar);
}

TEST_F(PollLoop, AClickElsewhereReleasesTheBar) {
  PointerAt(100, 0);
  RunFor(50);
  PointerAt(100, 30);  // on the bar, outside the idle zone
  fake.barWindows.windowAtPoint = fake.barWindows.Ref(BarWindow::FrmTovrek);
  Hold(vk::LButton);
  RunFor(50);
  EXPECT_TRUE(BarVisible());  // a click on the bar itself keeps it
  Hold(vk::LButton, false);
  RunFor(50);
  fake.barWindows.windowAtPoint = 0;  // another program's window
  Hold(vk::LButton);
  RunFor(50);
  EXPECT_FALSE(BarVisible());
}

// Held at an edge, the right button calls the bar up once per press: the
// pointer leaves the screen for 300 ms and comes back once, however long
// the button stays held; once the menu has closed, the button still held
// shows the bar as a bar.
TEST_F(PollLoop, TheRightButtonCallsTheBarUpOncePerPress) {
  Hold(vk::RButton);
  PointerAt(100, 0);
  const int64_t start = fake.clock.nowMs;
  TimerTick(*t);
  EXPECT_EQ(fake.input.cursorMoves, (std::vector<Point>{{1124, 384}, {100, 0}}));
  EXPECT_EQ(fake.clock.nowMs - start, 300);  // 300 ms off the screen
  EXPECT_FALSE(t->poll.BarAsMenu);  // taken by the show
  RunFor(2000);
  EXPECT_EQ(fake.input.cursorMoves.size(), 2u);
  EXPECT_TRUE(BarVisible());

  // A new press, once the button was seen up, calls it up again.
  Hold(vk::RButton, false);
  RunFor(100);
  Hold(vk::RButton);
  RunFor(500);
  EXPECT_EQ(fake.input.cursorMoves.size(), 4u);
}

TEST_F(PollLoop, KeepsTheBarASecondAfterADialog) {
  PointerAt(100, 0);
  RunFor(50);
  t->bar.PauseAfterDialog = 2;
  PointerAt(600, 400);
  bool visibleDuringPause = false;
  fake.clock.PostAt(fake.clock.nowMs + 900, [&] { visibleDuringPause = BarVisible(); });
  RunFor(1100);
  EXPECT_TRUE(visibleDuringPause);
  EXPECT_EQ(t->bar.PauseAfterDialog, 0);
  EXPECT_FALSE(BarVisible());
}

TEST_F(PollLoop, APointerMoveOverTheBarEndsThePauseAfterADialog) {
  PointerAt(100, 0);
  RunFor(50);
  t->bar.PauseAfterDialog = 2;
  PointerAt(600, 400);
  fake.clock.PostAt(fake.clock.nowMs + 200, [&] { ReleasePause(*t); });
  RunFor(300);
  EXPECT_FALSE(BarVisible());
}

TEST_F(PollLoop, ADragReleasedOffTheBarEnds) {
  t->bar.Dragging = true;
  t->geometry.BarEmpty = true;
  PointerAt(600, 400);
  RunFor(50);
  EXPECT_FALSE(t->bar.Dragging);
  EXPECT_FALSE(t->geometry.BarEmpty);
}

// ---- PumpPause ---------------------------------------------------------------

TEST_F(PollLoop, PumpPauseWaitsItsTimeWhileTimersRun) {
  fake.clock.Stop(TimerId::Poll);
  int fired = 0;
  for (int ms = 100; ms <= 500; ms += 100) fake.clock.PostAt(fake.clock.nowMs + ms, [&] { ++fired; });
  const int64_t start = fake.clock.nowMs;
  PumpPause(*t, 0.45);
  EXPECT_EQ(fake.clock.nowMs - start, 450);
  EXPECT_EQ(fired, 4);
  EXPECT_FALSE(t->poll.KeepWaiting);
}

TEST_F(PollLoop, PumpPauseEndsAtAReleaseOnlyWhileKeepingTheBar) {
  fake.clock.Stop(TimerId::Poll);
  for (int keep : {0, 2}) {
    SCOPED_TRACE(keep);
    t->bar.PauseAfterDialog = keep;
    fake.clock.PostAt(fake.clock.nowMs + 100, [&] { ReleasePause(*t); });
    const int64_t start = fake.clock.nowMs;
    PumpPause(*t, 1);
    EXPECT_EQ(fake.clock.nowMs - start, keep == 2 ? 100 : 1000);
  }
}

TEST_F(PollLoop, PumpPauseEndsWhenTheProgramIsAskedToEnd) {
  fake.clock.Stop(TimerId::Poll);
  fake.clock.PostAt(fake.clock.nowMs + 100, [&] { fake.clock.quit = true; });
  const int64_t start = fake.clock.nowMs;
  PumpPause(*t, 5);
  EXPECT_EQ(fake.clock.nowMs - start, 100);
}

// ---- The idle restart ----------------------------------------------------------

// A program that is idle after a dialog was used: the idle count runs.
class IdleProgram : public PollFixture {
 public:
  IdleProgram() {
    Item& clip = t->items[ItemTable::ClipSlot];
    clip.Programma = "C:\\Apps\\clip.exe";
    clip.Tooltip = "Clip";
    t->options.HerstartInterval = 15;
    fake.shell.TrayAdd("tray");
    PointerAt(600, 400);
    // A dialog was used: the next idle tick starts the count.
    t->bar.DialogUsed = 1;
    RunFor(50);
  }
  const char* HandOff() const { return "C:\\Tovrek\\__Data.tvk"; }
};

class IdleRestart : public ::testing::Test, public IdleProgram {};

TEST_F(IdleRestart, AfterTheIntervalTheProgramStartsItsOwnFileAndEnds) {
  ASSERT_GT(t->core.RestartStamp, 0);
  RunFor(14900);
  EXPECT_TRUE(fake.shell.executed.empty());
  RunFor(200);
  ASSERT_EQ(fake.shell.executed.size(), 1u);
  const FakeShell::Executed& e = fake.shell.executed[0];
  EXPECT_EQ(e.verb, "Open");
  EXPECT_EQ(e.file, "C:\\Tovrek\\Tovrek.exe");
  EXPECT_EQ(e.parameters, "<rerun>Anna / Games");
  EXPECT_EQ(e.showCommand, 1);
  EXPECT_EQ(fake.FileContent(HandOff()), ItemLine(t->items[ItemTable::ClipSlot]) + "\r\n");
  EXPECT_EQ(t->core.RestartStamp, -1);
  EXPECT_TRUE(fake.system.ended);
  EXPECT_EQ(fake.log.Count("TrayDelete"), 1);  // the exit leaves the tray alone
  EXPECT_FALSE(fake.log.Contains("mciSendString close all"));
  RunFor(1000);
  EXPECT_EQ(fake.shell.executed.size(), 1u);
}

TEST_F(IdleRestart, StartsTheRunningFileWhateverItsNameWithTheLockState) {
  fake.system.moduleFileName = "D:\\Tools\\Launcher.exe";
  t->bar.Locked = true;
  RunFor(15100);
  ASSERT_EQ(fake.shell.executed.size(), 1u);
  EXPECT_EQ(fake.shell.executed[0].file, "D:\\Tools\\Launcher.exe");
  EXPECT_EQ(fake.shell.executed[0].parameters, "<rerun>Anna / Games /LOCK");
}

// The new copy reads the same user, group and lock state back, also for a
// group named like a switch.
TEST(IdleRestartMenu, TheNewCopyReadsTheSameMenuBack) {
  for (bool locked : {false, true}) {
    IdleProgram old;
    old.t->paths.GroupName = "Lock";
    old.t->bar.Locked = locked;
    old.RunFor(15100);
    ASSERT_EQ(old.fake.shell.executed.size(), 1u);
    std::string line = old.fake.shell.executed[0].parameters.value_or("").substr(7);
    TovrekFixture next;
    next.t->core.AppFolder = "C:\\Tovrek";
    next.t->core.UserSuffix = " (Tovrek)";
    LeesCommandoRegel(*next.t, line);
    EXPECT_EQ(next.t->paths.UserName, "Anna");
    EXPECT_EQ(next.t->paths.GroupName, "Lock");
    EXPECT_EQ(next.t->bar.Locked, locked);
  }
}

TEST_F(IdleRestart, AnEmptyClipboardWritesNoHandOffFile) {
  t->items[ItemTable::ClipSlot] = ClearedItem();
  RunFor(15100);
  EXPECT_TRUE(fake.system.ended);
  EXPECT_FALSE(fake.files.Exists(HandOff()));
}

TEST_F(IdleRestart, AFailedStartKeepsThisCopyRunningWithItsTrayIcon) {
  for (uint8_t noTrayIcon : {0, 1}) {
    SCOPED_TRACE(noTrayIcon);
    IdleProgram f;
    f.t->options.BalkIcoon = noTrayIcon;
    f.fake.shell.executeResult = 2;  // file not found
    const double countFrom = f.t->core.RestartStamp;
    f.RunFor(15100);
    ASSERT_EQ(f.fake.shell.executed.size(), 1u);
    EXPECT_FALSE(f.fake.system.ended);
    EXPECT_FALSE(f.t->core.Ending);
    EXPECT_FALSE(f.fake.files.Exists(f.HandOff()));
    EXPECT_EQ(f.fake.shell.trayShown, noTrayIcon == 0);
    EXPECT_GT(f.t->core.RestartStamp, countFrom + 15);  // counting again from the failed start
    EXPECT_LE(f.t->core.RestartStamp, f.fake.clock.SecondsSinceMidnight());
    // The count starts again; the next try comes an interval later.
    f.RunFor(14000);
    EXPECT_EQ(f.fake.shell.executed.size(), 1u);
    f.RunFor(1100);
    EXPECT_EQ(f.fake.shell.executed.size(), 2u);
  }
}

TEST_F(IdleRestart, MusicPostponesTheRestart) {
  IdleProgram f;
  // A file that plays on: the now-playing timer keeps running for it.
  f.t->music.OpenMediaList = {"c:\\song.wav"};
  f.fake.media.replies["status c:\\song.wav length"] = {0, "100000000"};
  f.fake.media.replies["status c:\\song.wav position"] = {0, "5"};
  f.fake.clock.Start(TimerId::NowPlaying, 1000);
  f.RunFor(30000);
  EXPECT_TRUE(f.fake.shell.executed.empty());
  f.fake.clock.Stop(TimerId::NowPlaying);
  f.RunFor(15100);
  EXPECT_EQ(f.fake.shell.executed.size(), 1u);
}

// The undo window of a display switch closes itself after 10 seconds; a
// restart that falls due meanwhile waits until then.
TEST_F(IdleRestart, AnOpenDisplayUndoWindowPostponesTheRestart) {
  RunFor(12000);
  fake.clock.Start(TimerId::DisplayRecovery, 100);
  RunFor(8000);
  EXPECT_TRUE(fake.shell.executed.empty());
  EXPECT_TRUE(fake.clock.IsOn(TimerId::DisplayRecovery));
  RunFor(3000);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::DisplayRecovery));
  // Postponed to 15 s after it first fell due.
  RunFor(6500);
  EXPECT_TRUE(fake.shell.executed.empty());
  RunFor(1000);
  EXPECT_EQ(fake.shell.executed.size(), 1u);
}

TEST_F(IdleRestart, ReloadOnMeansNoRestart) {
  t->options.Reload = 1;
  RunFor(60000);
  EXPECT_TRUE(fake.shell.executed.empty());
}

TEST_F(IdleRestart, ShowingABarPostponesTheCount) {
  RunFor(10000);
  PointerAt(100, 0);
  RunFor(50);
  PointerAt(600, 400);
  RunFor(50);  // the bar goes: the count starts again
  RunFor(10000);
  EXPECT_TRUE(fake.shell.executed.empty());
  RunFor(5100);
  EXPECT_EQ(fake.shell.executed.size(), 1u);
}

}  // namespace
}  // namespace tovrek
