// The bars on the monitor the Monitor setting names: its edges, its corner
// for the bar windows, the edges it shares with another monitor, and the
// primary monitor while the chosen one is away.
#include <gtest/gtest.h>

#include "bar/highlight.h"
#include "core/bars_monitor.h"
#include "core/poll_rest.h"
#include "core/screen_size.h"
#include "poll_fixture.h"

namespace tovrek {
namespace {

const PixelRect kPrimary{0, 0, 1024, 768};
const PixelRect kRight{1024, 0, 2304, 1024};   // 1280 x 1024, right of the primary
const PixelRect kLeft{-800, 168, 0, 768};      // 800 x 600, left of it, bottoms level
const PixelRect kAbove{0, -768, 1024, 0};

std::vector<MonitorArea> Desk(std::initializer_list<PixelRect> others) {
  std::vector<MonitorArea> desk{{kPrimary, true}};
  for (const PixelRect& r : others) desk.push_back({r, false});
  return desk;
}

TEST(BarsMonitor, TheSettingCountsTheMonitorsFromTheLeftAndFallsBackToThePrimary) {
  struct Case {
    const char* what;
    std::vector<MonitorArea> desk;
    int choice;
    PixelRect chosen;
  } cases[] = {
      {"0 is the primary", Desk({kLeft, kRight}), 0, kPrimary},
      {"1 the leftmost", Desk({kRight, kLeft}), 1, kLeft},
      {"2 the primary in the middle", Desk({kRight, kLeft}), 2, kPrimary},
      {"3 the rightmost", Desk({kRight, kLeft}), 3, kRight},
      {"one stacked above: the same left, the higher first", Desk({kAbove}), 1, kAbove},
      {"a monitor that is not attached", Desk({kRight}), 3, kPrimary},
      {"a mirror of the primary is no place of its own", Desk({kPrimary, kRight}), 2, kRight},
      {"the primary unplugged: the one at the desktop's origin", {{kRight, false}, {kPrimary, false}}, 0, kPrimary},
      {"nothing known", {}, 1, PixelRect{}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChosenMonitor(c.desk, c.choice), c.chosen) << c.what;
}

TEST(BarsMonitor, AnEdgeIsInnerWhereAnotherMonitorLiesAlongIt) {
  using namespace monitor_edge;
  EXPECT_EQ(InnerEdges(Desk({}), kPrimary), 0);
  EXPECT_EQ(InnerEdges(Desk({kRight}), kPrimary), Right);
  EXPECT_EQ(InnerEdges(Desk({kRight}), kRight), Left);
  EXPECT_EQ(InnerEdges(Desk({kLeft, kRight, kAbove}), kPrimary), Left | Right | Top);
  EXPECT_EQ(InnerEdges(Desk({kAbove}), kAbove), Bottom);
  // Touching at a corner only, or with a gap between, is no shared edge.
  EXPECT_EQ(InnerEdges(Desk({{1024, 768, 2048, 1536}, {1030, 0, 2000, 768}}), kPrimary), 0);
}

// A primary of 1024 x 768 with a monitor of 1280 x 1024 on its right, that
// one chosen; bar 1 and bar 8 have items.
class TwoMonitors : public ::testing::Test, public PollFixture {
 public:
  TwoMonitors() {
    fake.system.monitors = Desk({kRight});
    t->options.Monitor = 2;
    Put(71, "C:\\Apps\\left.exe");  // bar 8: the left edge's upper half, the edge to the primary
  }
  PixelBox Bar() { return Box(BarWindow::FrmTovrek); }
  // The pointer somewhere calm, and the bar gone.
  void Away() {
    PointerAt(1600, 500);
    RunFor(60);
  }
};

TEST_F(TwoMonitors, TheChosenMonitorsEdgesShowTheBarsAtItsCorner) {
  PointerAt(1100, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 1);
  EXPECT_EQ(Bar().left, 1024);
  EXPECT_EQ(Bar().top, 0);
  Away();
  EXPECT_FALSE(BarVisible());
  RunFor(60);
  // The watch is armed with the zones where they are on the screen.
  const PixelRect bar1 = fake.pointerWatch.zones[0];
  EXPECT_EQ(bar1.left, 1024 + 10);
  EXPECT_EQ(bar1.top, 0);
  EXPECT_EQ(bar1.right, 1024 + 635);
  EXPECT_EQ(bar1.bottom, 3);
}

TEST_F(TwoMonitors, ThePrimarysEdgesShowNothing) {
  for (Point p : {Point{100, 0}, Point{0, 100}, Point{100, 767}, Point{1023, 100}, Point{1020, 0}}) {
    PointerAt(p.x, p.y);
    RunFor(300);
    EXPECT_FALSE(fake.log.Contains("Show FrmTovrek")) << p.x << "," << p.y;
    EXPECT_EQ(t->CurrentBar, 0);
  }
}

TEST_F(TwoMonitors, TheEdgeToTheOtherMonitorShowsItsBarOnlyAfterARest) {
  PointerAt(1024, 100);
  RunFor(120);
  EXPECT_FALSE(BarVisible());  // 70 ms in the zone
  EXPECT_EQ(PollWorkNow(*t), PollWork::Counting);  // the poll may not rest meanwhile
  RunFor(100);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 8);
  EXPECT_EQ(Bar().left, 1024);
}

// The bars on the primary, the other monitor at its right: the first
// column of that monitor is no part of the primary's right edge.
TEST_F(TwoMonitors, TheEdgeToTheOtherMonitorEndsWhereItBegins) {
  Put(21, "C:\\Apps\\right.exe");  // bar 3: the right edge's upper half
  t->options.Monitor = 0;
  ScreenSizeChanged(*t);
  PointerAt(1024, 100);
  RunFor(400);
  EXPECT_FALSE(BarVisible());
  EXPECT_EQ(fake.pointerWatch.zones[2].right, 1024);
  PointerAt(1023, 100);
  RunFor(250);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 3);
  EXPECT_EQ(Bar().left + Bar().width, 1024);
}

TEST_F(TwoMonitors, ALongerRevealDelayIsTheRestThere) {
  t->options.Gevoeligheid = 400;
  PointerAt(1025, 100);
  RunFor(400);
  EXPECT_FALSE(BarVisible());
  RunFor(100);
  EXPECT_TRUE(BarVisible());
}

TEST_F(TwoMonitors, APointerPassingThroughTheEdgeToTheOtherMonitorShowsNothing) {
  // Back and forth across the edge, each time in its zone for a tick or two.
  for (int crossing = 0; crossing < 6; ++crossing) {
    PointerAt(1025, 100 + crossing * 40);
    RunFor(crossing % 2 == 0 ? 60 : 110);
    PointerAt(crossing % 2 == 0 ? 900 : 1300, 100 + crossing * 40);
    RunFor(60);
  }
  EXPECT_FALSE(fake.log.Contains("Show FrmTovrek"));
  EXPECT_EQ(t->poll.RestingBar, 0);
}

TEST_F(TwoMonitors, TheOuterEdgesNeedNoRest) {
  Put(21, "C:\\Apps\\right.exe");  // bar 3: the right edge, outside the desk
  PointerAt(2303, 100);
  RunFor(60);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->CurrentBar, 3);
  EXPECT_EQ(Bar().left + Bar().width, 2304);
}

TEST_F(TwoMonitors, AFullScreenProgramQuietsOnlyTheMonitorItFills) {
  constexpr WindowRef kGame = 0x4242;
  WindowFacts f;
  f.left = 0, f.top = 0, f.right = 1024, f.bottom = 768;
  fake.windows.facts[kGame] = f;
  fake.windows.foreground = kGame;
  PointerAt(1100, 0);
  RunFor(60);
  EXPECT_TRUE(BarVisible());  // the game fills the primary, the bars are on the other one
  Away();

  f.left = 1024, f.right = 2304, f.bottom = 1024;
  fake.windows.facts[kGame] = f;
  fake.windows.foreground = kGame;  // showing the bar made it the foreground
  PointerAt(1100, 0);
  RunFor(300);
  EXPECT_FALSE(BarVisible());
}

TEST_F(TwoMonitors, FormsOpenOnTheBarsMonitor) {
  RunFor(60);
  EXPECT_EQ(fake.forms.homeMonitor, kRight);
}

// The chosen monitor goes (WM_DISPLAYCHANGE): the bars are on the primary
// until it comes back, and the setting stays what the user chose.
TEST_F(TwoMonitors, TheBarsGoToThePrimaryWhileTheMonitorIsAwayAndReturnWithIt) {
  PointerAt(1100, 0);
  RunFor(60);
  ASSERT_EQ(Bar().left, 1024);
  Away();

  fake.system.monitors = Desk({});
  ScreenSizeChanged(*t);
  PointerAt(100, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(Bar().left, 0);
  EXPECT_EQ(fake.forms.homeMonitor, kPrimary);
  EXPECT_EQ(t->options.Monitor, 2);
  EXPECT_EQ(t->poll.zones.innerEdges, 0);  // alone, the primary's edges are all outer ones
  Away();

  fake.system.monitors = Desk({kRight});
  ScreenSizeChanged(*t);
  PointerAt(100, 0);
  RunFor(60);
  EXPECT_FALSE(BarVisible());
  PointerAt(1100, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(Bar().left, 1024);
}

// The bars draw at the DPI of their monitor: another monitor, or the
// primary while it is away, may have another.
TEST_F(TwoMonitors, TheBarsTakeTheirMonitorsDpi) {
  fake.screenDpi.monitorDpis = {{kRight, 144}};
  BarsMonitorChosen(*t);  // as the settings read at start do
  EXPECT_EQ(t->geometry.Dpi, 144);
  PointerAt(1100, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(Bar().height, 66);  // 1.5 x 44
  Away();

  fake.system.monitors = Desk({});
  ScreenSizeChanged(*t);
  EXPECT_EQ(t->geometry.Dpi, 96);
  PointerAt(100, 0);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(Bar().height, 44);
}

// A monitor left of the primary lies at negative coordinates.
TEST_F(TwoMonitors, AMonitorLeftOfThePrimaryCountsFromItsOwnCorner) {
  fake.system.monitors = Desk({kLeft});
  t->options.Monitor = 1;
  ScreenSizeChanged(*t);
  PointerAt(-700, 168);
  RunFor(60);
  ASSERT_TRUE(BarVisible());
  EXPECT_EQ(Bar().left, -800);
  EXPECT_EQ(Bar().top, 168);
  Away();
  PointerAt(100, 0);  // the primary's top edge
  RunFor(100);
  EXPECT_FALSE(BarVisible());
}

// The strip beside a bar on a left edge counts from the bar's own place,
// which on the second monitor is not the screen's left.
TEST_F(TwoMonitors, TheStripOfALeftBarStaysOnTheBarsMonitor) {
  PointerAt(1024, 100);
  RunFor(300);
  ASSERT_TRUE(BarVisible());
  ASSERT_EQ(t->CurrentBar, 8);
  MarkeerKnop(*t, 20, 300, MarkeerActie::Draw);
  EXPECT_GE(Box(BarWindow::FrmTray).left, Bar().left + Bar().width);
}

}  // namespace
}  // namespace tovrek
