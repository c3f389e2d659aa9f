// A program that fills the screen keeps the edges quiet; a bar called up on
// purpose still comes, and windows that only look big do not count.
#include <gtest/gtest.h>

#include "poll_fixture.h"

namespace tovrek {
namespace {

constexpr WindowRef kGame = 0x4242;

class FullScreen : public ::testing::Test, public PollFixture {
 public:
  // The foreground window with its rectangle, of another program unless
  // said otherwise.
  void InFront(int32_t left, int32_t top, int32_t right, int32_t bottom, bool own = false, bool shell = false) {
    WindowFacts f;
    f.ownProcess = own;
    f.desktopOrShell = shell;
    f.left = left, f.top = top, f.right = right, f.bottom = bottom;
    fake.windows.facts[kGame] = f;
    fake.windows.foreground = kGame;
  }
};

TEST_F(FullScreen, AnotherProgramCoveringTheScreenShowsNoBarAtTheEdge) {
  InFront(0, 0, 1024, 768);
  PointerAt(100, 0);
  RunFor(500);
  EXPECT_FALSE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 0);

  fake.windows.foreground = 0;  // the game ended
  RunFor(50);
  EXPECT_TRUE(BarVisible());
}

TEST_F(FullScreen, WindowsThatDoNotCoverTheScreenOrAreNotAnotherProgramsLeaveTheBarAsItWas) {
  struct Case {
    const char* what;
    int32_t left, top, right, bottom;
    bool own, shell;
  } cases[] = {
      {"maximized, the task bar in view", 0, 0, 1024, 740, false, false},
      {"maximized with its borders beyond the screen", -4, -4, 1028, 772, false, false},
      {"a full-screen window of Tovrek itself", 0, 0, 1024, 768, true, false},
      {"the desktop", 0, 0, 1024, 768, false, true},
  };
  for (const Case& c : cases) {
    ResetWaarden(*t);
    InFront(c.left, c.top, c.right, c.bottom, c.own, c.shell);
    PointerAt(512, 384);
    RunFor(50);
    PointerAt(100, 0);
    RunFor(60);
    EXPECT_TRUE(BarVisible()) << c.what;
  }
}

TEST_F(FullScreen, ABarCalledUpOnPurposeStillComes) {
  InFront(0, 0, 1024, 768);
  t->bar.ForcedBar = true;  // what the bar's hot key leaves, with the pointer at its edge
  PointerAt(100, 0);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
  fake.windows.foreground = kGame;  // the bar stays while the pointer is on it
  RunFor(200);
  EXPECT_TRUE(BarVisible());
}

TEST_F(FullScreen, TheForegroundIsAskedOnlyWithThePointerInAZone) {
  InFront(0, 0, 1024, 768);
  PointerAt(512, 384);
  RunFor(500);
  EXPECT_EQ(fake.windows.factsAsked, 0);
  PointerAt(100, 0);
  RunFor(50);
  EXPECT_EQ(fake.windows.factsAsked, 1);
}

}  // namespace
}  // namespace tovrek
