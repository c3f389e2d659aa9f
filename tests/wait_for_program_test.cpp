// Waiting for the launched program: its exit code, the tray icon, NT 4.
#include <gtest/gtest.h>

#include "actions/wait_for_program.h"
#include "launch_fixture.h"

namespace tovrek {
namespace {

class WaitForProgram : public ::testing::Test, public LaunchFixture {
 public:
  WaitForProgram() { t->launch.BarInactive = 1; }
  // A click on the tray icon that switches the bar back on.
  void EndWaitAfter(int ms) {
    fake.clock.PostAt(fake.clock.nowMs + ms, [this] { t->launch.BarInactive = 0; });
  }
  // Milliseconds the wait took.
  int64_t Wait() {
    const int64_t start = fake.clock.nowMs;
    WaitForLaunchedProgram(*t);
    return fake.clock.nowMs - start;
  }
};

// Any exit code but STILL_ACTIVE means the program has ended, an error code
// included: the bar does not stay inactive for ever.
TEST_F(WaitForProgram, EndsWhenTheChildEndsWhateverItsExitCode) {
  for (uint32_t code : {0u, 1u, 255u, 0xC0000005u}) {
    SCOPED_TRACE(code);
    fake.processes.children.clear();
    fake.processes.StartChild(500, code);
    EndWaitAfter(10000);  // a wait that missed the end would stop here
    const int64_t took = Wait();
    EXPECT_GE(took, 500);
    EXPECT_LT(took, 700);
    EXPECT_EQ(fake.processes.openHandles, 0);
  }
  EXPECT_TRUE(fake.log.Contains("FindLastChildProcess Snapshot"));
}

TEST_F(WaitForProgram, WaitsForTheLastChildOnly) {
  fake.processes.StartChild(5000, 0);
  fake.processes.StartChild(300, 0);
  EXPECT_LT(Wait(), 500);
}

TEST_F(WaitForProgram, WithoutAChildOrItsExitCodeItMakesOnePause) {
  EXPECT_EQ(Wait(), 100);
  EXPECT_FALSE(fake.log.Contains("GetExitCodeProcess"));

  fake.processes.children.push_back({fake.clock.nowMs + 5000, 0, false});
  EXPECT_EQ(Wait(), 100);
  EXPECT_EQ(fake.processes.openHandles, 0);
}

TEST_F(WaitForProgram, TheTrayIconEndsTheWaitWhileTheProgramRuns) {
  fake.processes.StartChild(60000, 0);
  EndWaitAfter(300);
  const int64_t took = Wait();
  EXPECT_GE(took, 300);
  EXPECT_LT(took, 500);
}

// On NT 4 the wait ends as on every other system, AutoActiveer or not: the
// tray icon is not the only way out.
TEST_F(WaitForProgram, OnNt4TheExitCodeEndsIt) {
  t->core.OsKind = 2;
  for (uint8_t autoActiveer : {0, 1}) {
    SCOPED_TRACE(autoActiveer);
    t->options.AutoActiveer = autoActiveer;
    fake.processes.StartChild(400, 3);
    EndWaitAfter(10000);
    EXPECT_LT(Wait(), 600);
  }
  EXPECT_TRUE(fake.log.Contains("FindLastChildProcess ProcessList"));
}

// An earlier launch that still runs is the newest child the program had;
// the wait follows the one this launch started, which may end first.
TEST_F(WaitForProgram, ChildrenFromBeforeTheLaunchAreNotWaitedFor) {
  fake.processes.StartChild(60000, 0);  // started by an earlier launch
  NoteChildrenBeforeLaunch(*t);
  fake.processes.StartChild(300, 0);
  std::swap(fake.processes.children[0], fake.processes.children[1]);  // listed first, as ids are reused
  EndWaitAfter(10000);
  EXPECT_LT(Wait(), 500);
  EXPECT_TRUE(t->launch.ChildrenBeforeLaunch.empty());
}

TEST_F(WaitForProgram, ARunningIdleCountStartsAgainAfterTheWait) {
  struct Case {
    uint8_t reload;
    double stamp;
    bool restamped;
  };
  for (const Case c : {Case{0, 5, true}, Case{1, 5, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.reload);
    t->options.Reload = c.reload;
    t->core.RestartStamp = c.stamp;
    Wait();
    EXPECT_EQ(t->core.RestartStamp, c.restamped ? fake.clock.SecondsSinceMidnight() : c.stamp);
  }
}

}  // namespace
}  // namespace tovrek
