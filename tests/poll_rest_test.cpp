#include <gtest/gtest.h>

#include <functional>

#include "core/poll_rest.h"
#include "core/poll_timer.h"
#include "core/screen_size.h"
#include "poll_fixture.h"

namespace tovrek {
namespace {

class PollRest : public ::testing::Test, public PollFixture {
 public:
  PollRest() {
    fake.clock.Start(TimerId::HotKeys, 50);
    StartPointerWatch(*t);
    PointerAt(512, 384);
  }
  bool Resting() { return fake.clock.IsResting(TimerId::Poll); }
  bool HotKeysResting() { return fake.clock.IsResting(TimerId::HotKeys); }
};

// ---- What keeps the tick running ----------------------------------------------

struct WorkCase {
  const char* name;
  std::function<void(PollRest&)> set;
  PollWork work;
};

class PollWorkCases : public PollRest, public ::testing::WithParamInterface<WorkCase> {};

// Each state, while it lasts, keeps both timers ticking.
TEST_P(PollWorkCases, KeepTheTickRunning) {
  RunFor(100);
  ASSERT_TRUE(Resting()) << "nothing to do yet the poll ticks";
  GetParam().set(*this);
  WakePoll(*t, WakeTick::AtBeat);
  EXPECT_EQ(PollWorkNow(*t), GetParam().work);
  RunFor(500);
  EXPECT_FALSE(Resting());
  EXPECT_FALSE(HotKeysResting());
}

const WorkCase kWorkCases[] = {
    {"PointerInAZone", [](PollRest& f) { f.PointerAt(300, 0); }, PollWork::PointerInZone},  // bar 1 comes up
    {"PointerAtTheLeftEdge", [](PollRest& f) { f.PointerAt(0, 100); }, PollWork::PointerInZone},  // bar 8 empty
    {"Dragging", [](PollRest& f) { f.t->bar.Dragging = true; f.Hold(vk::LButton); }, PollWork::Dragging},
    {"MenuSwitchRequest", [](PollRest& f) { f.t->bar.MenuSwitchRequest = 1; }, PollWork::Request},
    {"LaunchWaits", [](PollRest& f) { f.t->launch.LaunchPausing = true; }, PollWork::Request},
    {"SlotMode", [](PollRest& f) { f.t->bar.SlotMode = 1; }, PollWork::Request},
    {"DelayBeingCounted", [](PollRest& f) { f.t->poll.DelayDone = true; }, PollWork::Counting},
    {"ShiftHeld", [](PollRest& f) { f.Hold(vk::Shift); }, PollWork::ModifierHeld},
    {"CtrlHeld", [](PollRest& f) { f.Hold(vk::Control); }, PollWork::ModifierHeld},
    {"LeftWindowsKeyHeld", [](PollRest& f) { f.Hold(vk::LWin); }, PollWork::ModifierHeld},
    {"HotKeyWithoutModifier", [](PollRest& f) { f.t->items[2].Sneltoets = "       Q"; },
     PollWork::BareHotKey},
    {"MusicPlays", [](PollRest& f) { f.fake.clock.Start(TimerId::NowPlaying, 1000); }, PollWork::FeatureTimer},
    {"DisplayUndoWindow", [](PollRest& f) { f.fake.clock.Start(TimerId::DisplayRecovery, 100); },
     PollWork::FeatureTimer},
    {"RestartClock", [](PollRest& f) { f.t->core.RestartStamp = f.fake.clock.SecondsSinceMidnight(); },
     PollWork::RestartClock},
};

std::string CaseName(const ::testing::TestParamInfo<WorkCase>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(States, PollWorkCases, ::testing::ValuesIn(kWorkCases), CaseName);

TEST_F(PollRest, NothingToDoRestsBothTimers) {
  RunFor(60);
  EXPECT_TRUE(Resting());
  EXPECT_TRUE(HotKeysResting());
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll)) << "a resting timer still counts as on";
  const int reads = fake.input.keyReads;
  RunFor(10000);
  EXPECT_EQ(fake.input.keyReads, reads) << "a resting program read the keys";
}

TEST_F(PollRest, AHotKeyWithAModifierLetsTheTimersRest) {
  t->items[2].Sneltoets = "     C Q";
  RunFor(60);
  EXPECT_TRUE(Resting());
}

// ---- The watch wakes the tick at once ------------------------------------------

TEST_F(PollRest, TheWatchsMessageShowsTheBarWithoutWaitingForABeat) {
  RunFor(60);
  ASSERT_TRUE(Resting());
  PointerAt(300, 0);
  fake.pointerWatch.Notify(fake.input.cursor);
  EXPECT_TRUE(BarVisible()) << "the tick did not run at the watch's message";
  EXPECT_FALSE(Resting());
  PointerAt(512, 384);
  RunFor(200);
  EXPECT_FALSE(BarVisible());
  EXPECT_TRUE(Resting()) << "the poll went on after the bar went";
}

// The hook runs before the pointer has moved: its message may be read while
// the pointer still reads as where it was.
TEST_F(PollRest, TheTickWaitsForThePointerToBeWhereTheHookSawIt) {
  PointerAt(300, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  int sleeps = 0;
  fake.clock.onSleep = [&] {
    if (++sleeps == 2) PointerAt(512, 384);  // the move lands a moment later
  };
  fake.pointerWatch.Notify({512, 384});
  fake.clock.onSleep = nullptr;
  EXPECT_FALSE(BarVisible()) << "the tick ran before the pointer had left";
}

TEST_F(PollRest, AModifierWakesTheHotKeysAndTheyRestAgainWhenItIsLetGo) {
  RunFor(60);
  Hold(vk::Control);
  fake.pointerWatch.Notify(fake.input.cursor);
  RunFor(200);
  EXPECT_FALSE(HotKeysResting());
  Hold(vk::Control, false);
  RunFor(100);
  EXPECT_TRUE(HotKeysResting());
}

TEST_F(PollRest, TheWatchsMessageHidesTheBarWithoutWaitingForABeat) {
  PointerAt(300, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  ASSERT_FALSE(Resting());
  PointerAt(512, 384);
  fake.pointerWatch.Notify(fake.input.cursor);
  EXPECT_FALSE(BarVisible()) << "the pointer left the zone and the bar waited for the beat";
}

TEST_F(PollRest, APollStoppedOnPurposeIsNotStartedByTheWatch) {
  RunFor(60);
  StopPollTimer(*t);
  EXPECT_FALSE(HotKeysResting()) << "hot keys must tick while a dialog holds the poll";
  PointerAt(300, 0);
  fake.pointerWatch.Notify(fake.input.cursor);
  EXPECT_FALSE(fake.clock.IsOn(TimerId::Poll));
  EXPECT_FALSE(BarVisible());
}

TEST_F(PollRest, ATrayClickWakesThePollForWhatItAsks) {
  RunFor(60);
  ASSERT_TRUE(Resting());
  t->poll.CommandMenuRequest = true;  // as a secondary click leaves it
  WakePoll(*t, WakeTick::AtBeat);
  EXPECT_FALSE(Resting());
}

// ---- The zones the watch compares with --------------------------------------------

TEST(WatchZones, HoldAPointExactlyWhenTheZoneTableDoes) {
  ZoneSettings idle;
  idle.screenWidth = 1024;
  idle.screenHeight = 768;
  idle.Hoek = 10;
  idle.ButtonPitch = 660;
  ZoneSettings shown = idle;
  shown.barShown = true;
  shown.shownButtons = 3;
  ZoneSettings narrow = idle;
  narrow.WerkAfstand = 4;
  narrow.Hoek = 0;
  narrow.screenWidth = 800;
  narrow.screenHeight = 600;
  // A second monitor right of the primary and below a third one.
  ZoneSettings second = shown;
  second.screenLeft = 1024;
  second.screenTop = 0;
  second.screenWidth = 1280;
  second.screenHeight = 1024;
  second.innerEdges = 1 | 8;  // top, left
  ZoneSettings primary = idle;
  primary.innerEdges = 2 | 4;  // right, bottom
  for (const ZoneSettings& s : {idle, shown, narrow, second, primary}) {
    const BarZones z = ComputeZones(s);
    const WatchZones rects = WatchZonesOf(z);
    for (int x = s.screenLeft - 2; x <= s.screenLeft + s.screenWidth + 2; ++x) {
      for (int y = s.screenTop - 2; y <= s.screenTop + s.screenHeight + 2; ++y) {
        // Only near the edges is anything in a zone; the middle is sampled.
        const int u = x - s.screenLeft, v = y - s.screenTop;
        const bool nearEdge = u < 80 || v < 80 || u > s.screenWidth - 80 || v > s.screenHeight - 80;
        if (!nearEdge && (x % 37 != 0 || y % 41 != 0)) continue;
        for (int bar = 1; bar <= 8; ++bar) {
          const PixelRect& r = rects[static_cast<size_t>(bar - 1)];
          const bool inRect = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          ASSERT_EQ(inRect, ZoneHolds(z, bar, {x, y})) << "bar " << bar << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(PollRest, TheWatchGetsTheZonesWhenTheyChange) {
  RunFor(60);
  EXPECT_EQ(fake.pointerWatch.zones[0].right, 507);
  const int handed = fake.pointerWatch.zoneChanges;
  // A display change: the poll wakes to hand over the new zones.
  fake.system.screen = {15, 800, 600, 32};
  ScreenSizeChanged(*t);
  RunFor(60);
  EXPECT_EQ(fake.pointerWatch.zones, WatchZonesOf(ComputeZones(ZoneSettingsOf(*t, {800, 600}))));
  EXPECT_EQ(fake.pointerWatch.zones[2].right, 801);
  EXPECT_EQ(fake.pointerWatch.zoneChanges, handed + 1) << "zones that did not change were handed over again";
  // The options dialog stops and starts the poll; the new corner gap follows.
  StopPollTimer(*t);
  t->options.Hoek = 40;
  StartPollTimer(*t);
  RunFor(60);
  EXPECT_EQ(fake.pointerWatch.zones[0].left, 40);
  // A shown bar's zone reaches over the bar: the watch tells when the
  // pointer leaves that, not the narrow edge.
  PointerAt(300, 0);
  fake.pointerWatch.Notify(fake.input.cursor);
  ASSERT_TRUE(BarVisible());
  RunFor(60);
  EXPECT_GT(fake.pointerWatch.zones[0].bottom, kIdleZoneDepth);
}

// ---- Without the hooks ----------------------------------------------------------

TEST_F(PollRest, HooksThatCannotBeInstalledLeaveThePollAsItWas) {
  fake.pointerWatch.installs = false;
  StartPointerWatch(*t);
  RunFor(1000);
  EXPECT_FALSE(Resting());
  EXPECT_FALSE(HotKeysResting());
}

TEST_F(PollRest, ADroppedHookMeansPollingUntilItIsInstalledAgain) {
  RunFor(60);
  ASSERT_TRUE(Resting());
  // The watch found its hook gone and could not install it again: it says so.
  fake.pointerWatch.watching = false;
  fake.pointerWatch.Notify(fake.input.cursor);
  RunFor(1000);
  EXPECT_FALSE(Resting());
  // Installed again at the next look.
  fake.pointerWatch.watching = true;
  RunFor(60);
  EXPECT_TRUE(Resting());
}

}  // namespace
}  // namespace tovrek
