#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <vector>

#include "bar/bar_animation.h"
#include "bar/bar_show.h"
#include "bar/transparency.h"
#include "core/text_helpers.h"
#include "poll_fixture.h"

namespace tovrek {
namespace {

// ---- Animation ---------------------------------------------------------------------

struct Move {
  // One window placement as the animation asks for it, in twips.
  double x, y, w, h;
};

// Runs an animation from its chosen start and keeps the placements in order. The thickness is
// fixed at 660, so the rectangles passed in must be of 32-pixel bars. The default speed of 25
// gives steps of 1 twip in style 1 and 5 in style 2.
std::vector<Move> StepsOf(int style, int bar, const BarRectangle& r, int speed = 25) {
  const AnimationStart s = ChooseAnimation(style, bar, r, 660, speed);
  std::vector<Move> moves;
  AnimationSteps(style, bar, r, speed, s.left, s.top, s,
                 [&](double x, double y, double w, double h) { moves.push_back({x, y, w, h}); });
  return moves;
}

// Bar places of three 32-pixel items on a 1024 x 768 screen, in twips.
constexpr int SW = 15360, SH = 11520, L = 1995, T = 660;
// Entry 0 is a filler, so a bar number can be used as the index.
const BarRectangle kPlaces[9] = {{},
                                 {0, 0, L, T},
                                 {SW - L, 0, L, T},
                                 {SW - T, 0, T, L},
                                 {SW - T, SH - L, T, L},
                                 {SW - L, SH - T, L, T},
                                 {0, SH - T, L, T},
                                 {0, SH - L, T, L},
                                 {0, 0, T, L}};

// How far each step moved the coordinate that slides.
std::vector<double> Strides(const std::vector<Move>& moves, AnimationAxis axis) {
  // There is one stride fewer than there are moves; an empty or single-move list gives none.
  std::vector<double> d;
  for (size_t i = 1; i < moves.size(); ++i)
    d.push_back(axis == AnimationAxis::Left ? moves[i].x - moves[i - 1].x : moves[i].y - moves[i - 1].y);
  return d;
}

TEST(Animation, StyleOneSlidesInAcrossTheThicknessOneTwipAStep) {
  struct Case {
    int bar;
    AnimationAxis axis;
    double from, step;
  };
  // The start lies just off the screen: bar 1 slides from -660 to 0, and bar 3 from 15360 back to
  // 14700. Both distances are one thickness, so all bars need 660 strides.
  const Case cases[] = {{1, AnimationAxis::Top, -T, 1},          {2, AnimationAxis::Top, -T, 1},
                        {3, AnimationAxis::Left, SW, -1},        {4, AnimationAxis::Left, SW, -1},
                        {5, AnimationAxis::Top, SH, -1},         {6, AnimationAxis::Top, SH, -1},
                        {7, AnimationAxis::Left, -T, 1},         {8, AnimationAxis::Left, -T, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    const BarRectangle& r = kPlaces[c.bar];
    const AnimationStart s = ChooseAnimation(1, c.bar, r, T, 25);
    EXPECT_EQ(s.axis, c.axis);
    EXPECT_EQ(s.from, c.from);
    EXPECT_EQ(s.step, c.step);
    const std::vector<Move> moves = StepsOf(1, c.bar, r);
    ASSERT_EQ(moves.size(), 661u);  // the first step stays where the window starts
    const std::vector<double> strides = Strides(moves, c.axis);
    // As 661 moves have 660 strides, this count means that not one of them differs from the step.
    EXPECT_EQ(std::count(strides.begin(), strides.end(), c.step), 660);
    EXPECT_EQ(c.axis == AnimationAxis::Left ? moves.back().x : moves.back().y,
              c.axis == AnimationAxis::Left ? r.Left : r.Top);
    EXPECT_EQ(moves.back().w, r.Width);
    EXPECT_EQ(moves.back().h, r.Height);
  }
}

TEST(Animation, StyleTwoSlidesAlongTheWholeBarFiveTwipsAStep) {
  struct Case {
    int bar;
    AnimationAxis axis;
    double from, step;
  };
  // Here the distance is the bar's length: bar 1 goes from -1995 to 0 and bar 4 from 11520 to
  // 9525, in 399 strides of 5.
  const Case cases[] = {{1, AnimationAxis::Left, -L, 5},         {2, AnimationAxis::Left, SW, -5},
                        {3, AnimationAxis::Top, -L, 5},          {4, AnimationAxis::Top, SH, -5},
                        {5, AnimationAxis::Left, SW, -5},        {6, AnimationAxis::Left, -L, 5},
                        {7, AnimationAxis::Top, SH, -5},         {8, AnimationAxis::Top, -L, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    const AnimationStart s = ChooseAnimation(2, c.bar, kPlaces[c.bar], T, 25);
    EXPECT_EQ(s.axis, c.axis);
    EXPECT_EQ(s.from, c.from);
    EXPECT_EQ(s.step, c.step);
    const std::vector<Move> moves = StepsOf(2, c.bar, kPlaces[c.bar]);
    EXPECT_EQ(moves.size(), 400u);  // 1995 / 5 + 1
    const std::vector<double> strides = Strides(moves, c.axis);
    EXPECT_EQ(std::count(strides.begin(), strides.end(), c.step), 399);
  }
}

// Twice the speed gives twice the step: 660 / 2 + 1 = 331 moves. In style 2, 1995 / 10 leaves a
// remainder, so the 200th move ends 5 twips short of the place.
TEST(Animation, SpeedSetsOnlyTheStep) {
  EXPECT_EQ(StepsOf(1, 1, kPlaces[1], 50).size(), 331u);  // 2 twips a step
  EXPECT_EQ(StepsOf(2, 1, kPlaces[1], 50).size(), 200u);  // 10 twips a step
}

// Move k is 10 x k wide and starts at 997.5 - 5 x k. The 200th is thus 2000 wide, 5 twips more
// than the bar itself, so the steps alone don't end on the exact size.
TEST(Animation, StyleThreeWidensFromTheMiddleAtFullThickness) {
  const std::vector<Move> moves = StepsOf(3, 1, kPlaces[1]);
  ASSERT_EQ(moves.size(), 200u);  // 1 to 997.5 by 5
  EXPECT_DOUBLE_EQ(moves.front().x, 992.5);
  EXPECT_DOUBLE_EQ(moves.front().w, 10);
  EXPECT_DOUBLE_EQ(moves.back().w, 2000);
  for (const Move& m : moves) EXPECT_EQ(m.h, T);
}

TEST(Animation, StylesFourAndFiveThickenTooAndSkipTheThinSteps) {
  // The thickness grows by 660 / (997.5 / 5) a step: 30 steps stay below 100 twips.
  const std::vector<Move> four = StepsOf(4, 1, kPlaces[1]);
  ASSERT_EQ(four.size(), 170u);
  EXPECT_GE(four.front().h, 100);
  // About 3.31 twips: 30 steps make 99.2 and 31 make 102.6, so the first 30 of 200 are skipped and
  // 170 remain.
  const double perStep = T / (997.5 / 5);
  EXPECT_NEAR(four.back().h, T, perStep);  // the final move puts it right
  for (const Move& m : four) EXPECT_EQ(m.y, 0);  // bar 1 grows down from the screen edge

  // Style 4 on the bottom bars and style 5 on the top bars grow toward the
  // other side: the far line stays where it is.
  for (auto [style, bar] : {std::pair{4, 5}, std::pair{5, 1}}) {
    SCOPED_TRACE(bar);
    const BarRectangle& r = kPlaces[bar];
    const std::vector<Move> moves = StepsOf(style, bar, r);
    ASSERT_EQ(moves.size(), 170u);
    // A constant sum of position and thickness means that the far edge stands still while the near
    // one moves.
    for (const Move& m : moves) EXPECT_NEAR(m.y + m.h, r.Top + r.Height, 1e-6);
    EXPECT_NEAR(moves.back().y, r.Top, perStep);
  }
  // Vertical bars grow along y and thicken along x.
  const std::vector<Move> right = StepsOf(4, 3, kPlaces[3]);
  // Needed before right.back(), which must not be called on an empty list.
  ASSERT_FALSE(right.empty());
  for (const Move& m : right) EXPECT_NEAR(m.x + m.w, SW, 1e-6);
  EXPECT_DOUBLE_EQ(right.back().h, 2000);
}

// ---- Showing the bar --------------------------------------------------------------------

class Show : public ::testing::Test, public PollFixture {
 public:
  // Counts the placements of the bar window in the log, those of the paint as well as those of the
  // animation.
  int Moves() const { return fake.log.Count("Move FrmTovrek"); }
};

TEST_F(Show, AFreshBarIsAnimatedIntoView) {
  t->options.AnimatieAan = 1;
  t->options.Animatie = 1;
  ShowBar(1);
  // The paint's move, the start, 661 steps and the final place.
  EXPECT_EQ(Moves(), 664);
  EXPECT_TRUE(BarVisible());
  EXPECT_FALSE(t->bar.Animating);
  EXPECT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 133, 44}));
}

TEST_F(Show, AVisibleBarPaintedAgainIsNotAnimated) {
  t->options.AnimatieAan = 1;
  t->options.Animatie = 2;
  ShowBar(1);
  // Drops the moves of the animated first show, so that only the repaint is counted.
  fake.log.calls.clear();
  // Asks for a repaint while BarShown is still true; that is what sets this case apart from a
  // fresh show.
  t->bar.RedrawPending = true;
  Zichtbaar(*t);
  EXPECT_EQ(Moves(), 1);  // the paint's move alone
  EXPECT_FALSE(t->bar.RedrawPending);
  EXPECT_TRUE(t->bar.BarShown);
}

TEST_F(Show, AStyleOutsideOneToFiveShowsTheBarAtOnce) {
  t->options.AnimatieAan = 1;
  t->options.Animatie = 7;
  ShowBar(1);
  EXPECT_EQ(Moves(), 1);
  EXPECT_TRUE(BarVisible());
}

// Besides staying hidden, the empty bar must not be left marked as shown, and BarEmpty must be
// down again when the show is over.
TEST_F(Show, AnEmptyBarStaysHidden) {
  ShowBar(2);
  EXPECT_FALSE(BarVisible());
  EXPECT_FALSE(t->bar.BarShown);
  EXPECT_FALSE(t->geometry.BarEmpty);
}

// Made foreground while hidden, the bar could not take the keys: once on
// the screen it is made foreground and given the keys again, after an
// animation too; a bar already on show is left as it is.
TEST_F(Show, TheShownBarTakesTheKeysOnceOnTheScreen) {
  for (uint8_t animated : {0, 1}) {
    SCOPED_TRACE(animated);
    t->options.AnimatieAan = animated;
    t->options.Animatie = 1;
    // Has to be cleared before the call below, which refuses to hide a bar that is marked as
    // shown.
    t->bar.BarShown = false;
    MaakFrmTovrekSchoon(*t);
    fake.log.calls.clear();
    ShowBar(1);
    const auto& calls = fake.log.calls;
    // The search for the key focus starts at this entry, so a SetFocus logged before the window
    // appeared doesn't satisfy the test.
    const auto shown = std::find(calls.begin(), calls.end(), "Show FrmTovrek");
    ASSERT_NE(shown, calls.end());
    EXPECT_NE(std::find(shown, calls.end(), "SetFocus 100"), calls.end());
  }
  fake.log.calls.clear();
  // The bar is still up from the last pass, so this call must not take the keys again.
  Zichtbaar(*t);
  EXPECT_FALSE(fake.log.Contains("SetFocus"));
}

// Activated only once on the screen (its first activation is slow), unless
// a drag brings it up: a drag from another program takes only to a bar
// activated before its show, at the first show and at every later one.
TEST_F(Show, TheFirstShowMakesTheBarTopmostOnceAndEveryShowUnderADragActivatesItFirst) {
  for (bool drag : {false, true}) {
    SCOPED_TRACE(drag);
    t->bar.BarShown = false;
    MaakFrmTovrekSchoon(*t);
    fake.log.calls.clear();
    Hold(vk::LButton, drag);
    t->core.FirstShow = true;
    ShowBar(1);
    for (int later = 0; later < 2; ++later) {
      t->bar.BarShown = false;
      MaakFrmTovrekSchoon(*t);
      ShowBar(1);
    }
    EXPECT_EQ(fake.log.Count("SetZOrder 100 topmost"), drag ? 3 : 1);  // counts both kinds
    EXPECT_EQ(fake.log.Count("SetZOrder 100 topmost unactivated"), drag ? 0 : 1);
    EXPECT_FALSE(t->core.FirstShow);
    if (drag) {
      const auto& calls = fake.log.calls;
      const auto lastShow = std::find(calls.rbegin(), calls.rend(), "Show FrmTovrek");
      const auto lastFront = std::find(calls.rbegin(), calls.rend(), "SetZOrder 100 topmost");
      EXPECT_GT(lastFront - lastShow, 0);  // before the show
    }
  }
}

// Nothing can be dropped on a hidden bar: the bar window is offered as a
// drop target when a bar first comes on screen, once; after its paint,
// unless the left button is held (a drag bringing the bar up must find a
// target the moment the bar is there).
TEST_F(Show, TheBarTakesDropsFromItsFirstShowOn) {
  EXPECT_EQ(fake.dropTargets.barRegistrations, 0);
  // An attempt that never puts a bar on the screen must not use up the one registration.
  ShowBar(2);  // empty: stays hidden
  EXPECT_EQ(fake.dropTargets.barRegistrations, 0);
  ShowBar(1);
  EXPECT_EQ(fake.dropTargets.barRegistrations, 1);
  EXPECT_TRUE(fake.dropTargets.barVisibleWhenRegistered);
  t->bar.BarShown = false;
  MaakFrmTovrekSchoon(*t);
  ShowBar(1);
  EXPECT_EQ(fake.dropTargets.barRegistrations, 1);
}

TEST_F(Show, ADragBringingTheBarUpFindsItTakingDrops) {
  Hold(vk::LButton);
  ShowBar(1);
  EXPECT_EQ(fake.dropTargets.barRegistrations, 1);
  // With the button held, the registration comes before the window is visible, the reverse of the
  // order without a drag.
  EXPECT_FALSE(fake.dropTargets.barVisibleWhenRegistered);
  EXPECT_TRUE(BarVisible());
}

TEST_F(Show, ALockedBarNeedsShiftCtrlAndAltAndStaysUnlocked) {
  t->options.OptionsFile = "C:\\Tovrek\\Anna (Tovrek)\\Tovrek.cfg";
  t->options.GroupOptionsFile = "C:\\Tovrek\\Anna (Tovrek)\\Games.cfg";
  // The second line of the group file is the lock of bar 1; the test reads that same line back as
  // group[1].
  fake.PutFile(t->options.GroupOptionsFile, "10\r\n1\r\n");
  t->options.BarLocked[1] = 1;
  PointerAt(100, 0);
  Hold(vk::Shift);
  Hold(vk::Control);
  // Shift and Ctrl alone must not do, however long the pointer waits: this is four ticks, while
  // one is enough once Alt is held too.
  RunFor(200);
  EXPECT_FALSE(BarVisible());
  EXPECT_EQ(t->options.BarLocked[1], 1);
  Hold(vk::Menu);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
  EXPECT_EQ(t->options.BarLocked[1], 0);
  const std::vector<std::string> group = SplitLines(fake.FileContent(t->options.GroupOptionsFile));
  ASSERT_GE(group.size(), 2u);
  EXPECT_EQ(Trim(group[1]), "0");  // saved unlocked
  // Gone and called up again, without the keys.
  Hold(vk::Shift, false);
  Hold(vk::Control, false);
  Hold(vk::Menu, false);
  // Moving away from the edge lets the bar go, so that its return without keys proves the lock is
  // off for good and not just for one show.
  PointerAt(600, 400);
  RunFor(50);
  EXPECT_FALSE(BarVisible());
  PointerAt(100, 0);
  RunFor(50);
  EXPECT_TRUE(BarVisible());
}

TEST_F(Show, HidingIsRefusedWhileADialogShowsTheBarOrItIsHeld) {
  struct Case {
    int slotMode;
    bool shown, dragging, hides;
  };
  // Only the first row may hide the bar. The others raise one obstacle each: a slot mode, the
  // shown mark and a drag.
  for (const Case c : {Case{0, false, false, true}, Case{1, false, false, false}, Case{0, true, false, false},
                       Case{0, false, true, false}}) {
    PollFixture f;
    f.ShowBar(1);
    f.t->bar.SlotMode = c.slotMode;
    // Written after ShowBar, so that the case's value and not the one left by the show decides.
    f.t->bar.BarShown = c.shown;
    f.t->bar.Dragging = c.dragging;
    MaakFrmTovrekSchoon(*f.t);
    EXPECT_EQ(!f.BarVisible(), c.hides);
  }
}

// ---- The hover click -----------------------------------------------------------------------

class HoverClick : public ::testing::Test, public PollFixture {
 public:
  // Slot 2 holds a folder, which is created separately, so Put is told not to make a file of that
  // name.
  HoverClick() {
    Put(2, "C:\\Apps\\Games", false);
    fake.files.CreateFolder("C:\\Apps\\Games");
    t->options.DwellClick = 1;
    PointerAt(100, 0);
    RunFor(50);  // bar 1 is up
  }
  // The pointer comes to rest on a button, as the highlight leaves it.
  void RestOn(int position) {
    // On bar 1 the slot number equals the position, so one number serves for the current item, the
    // hover and the highlight.
    t->CurrentItem = position;
    t->bar.HoverPosition = t->bar.HighlightedPosition = static_cast<uint8_t>(position);
  }
  size_t Clicks() const { return fake.input.mouseEvents.size(); }
};

// The first tick finds the pointer at rest and starts the clock; the second clicks, with press and
// release combined in one event.
TEST_F(HoverClick, AFolderButtonIsClickedOnTheSecondTickAtRest) {
  RestOn(2);
  RunFor(50);
  EXPECT_EQ(Clicks(), 0u);
  RunFor(50);
  ASSERT_EQ(Clicks(), 1u);
  EXPECT_EQ(fake.input.mouseEvents[0], mouse_flag::LeftDown | mouse_flag::LeftUp);
}

TEST_F(HoverClick, MovingToAnotherButtonRestartsTheClock) {
  RestOn(2);
  RunFor(50);
  t->bar.HoverPosition = 3;  // the pointer is over another button now
  RunFor(50);
  // The hover and the highlight now disagree, so the tick resets the start time. Coming back
  // therefore needs two fresh ticks before the click.
  EXPECT_EQ(t->bar.DwellStart, 0);
  RestOn(2);
  RunFor(50);
  EXPECT_EQ(Clicks(), 0u);
  RunFor(50);
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(HoverClick, HoldingTheLeftButtonSuspendsIt) {
  RestOn(2);
  RunFor(50);
  Hold(vk::LButton);
  fake.barWindows.windowAtPoint = fake.barWindows.Ref(BarWindow::FrmTovrek);
  // Ten ticks with the button held give no click, yet one tick after the release does: the rest
  // begun before the press still counts.
  RunFor(500);
  EXPECT_EQ(Clicks(), 0u);
  Hold(vk::LButton, false);
  RunFor(50);
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(HoverClick, OnlyButtonsThatOpenAMenuAreClicked) {
  struct Case {
    const char* program;
    uint8_t menuSwitch;
    const char* sound;
    uint8_t PopupMenus0, PopupMenus2;
    bool clicked;
  };
  // A folder opens a menu by itself unless PopupMenus0 is set. A program with a playlist as its
  // sound needs its menu switch on and PopupMenus2 at 0; the playlist alone, or a plain program,
  // is not enough.
  const Case cases[] = {
      {"C:\\Apps\\p1.exe", 0, "", 0, 0, false},           {"C:\\Apps\\Games", 0, "", 0, 0, true},
      {"C:\\Apps\\Games", 0, "", 1, 0, false},            {"C:\\Apps\\p1.exe", 1, "C:\\Music\\Mix.QPL", 0, 0, true},
      {"C:\\Apps\\p1.exe", 1, "C:\\Music\\mix.m3u", 0, 1, false},
      {"C:\\Apps\\p1.exe", 0, "C:\\Music\\mix.qpl", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + std::string(" ") + c.sound);
    Item& item = t->items[2];
    item.Programma = c.program;
    item.Gebruiker = c.menuSwitch;
    item.Geluid = c.sound;
    t->options.PopupMenus0 = c.PopupMenus0;
    t->options.PopupMenus2 = c.PopupMenus2;
    fake.input.mouseEvents.clear();
    RestOn(2);
    RunFor(100);
    EXPECT_EQ(Clicks(), c.clicked ? 1u : 0u);
    // Takes the pointer off the button for one tick, so the next case starts with a clock at zero.
    t->bar.HoverPosition = 0;
    RunFor(50);
  }
}

TEST_F(HoverClick, WaitsDwellDelaySeconds) {
  t->options.DwellDelay = 1;
  RestOn(2);
  // The clock starts at the first tick, 50 ms in, so a full second is not over until 1050 ms; the
  // two ticks that follow cover it.
  RunFor(1000);
  EXPECT_EQ(Clicks(), 0u);
  RunFor(100);
  EXPECT_EQ(Clicks(), 1u);
}

// ---- Front, foreground, pointer and picker ---------------------------------------------

class Front : public ::testing::Test, public PollFixture {
 public:
  WindowRef bar = fake.barWindows.Ref(BarWindow::FrmTovrek);
  WindowRef strip = fake.barWindows.Ref(BarWindow::FrmTray);
  WindowRef dialog = 300;
};

TEST_F(Front, ForceForegroundAttachesToAnotherThreadsInput) {
  fake.windows.foreground = 555;
  // The foreground window belongs to thread 7 and the program's own windows to thread 1. The two
  // inputs must be joined before the call and parted after it, so the log is compared in order.
  fake.windows.threads[555] = 7;
  ForceForeground(*t, bar);
  EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"AttachThreadInput 7 1 attach", "SetForegroundWindow 100",
                                                      "AttachThreadInput 7 1 detach"}));
  fake.log.calls.clear();
  ForceForeground(*t, bar);  // already in front
  EXPECT_TRUE(fake.log.calls.empty());
  ForceForeground(*t, strip);  // same thread
  EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"SetForegroundWindow 102"}));
}

TEST_F(Front, BringToFrontOnlyForAVisibleWindow) {
  BringToFront(*t, dialog, front_mode::Topmost);
  EXPECT_TRUE(fake.log.calls.empty());
  fake.windows.shown.insert(dialog);
  BringToFront(*t, dialog, front_mode::Topmost);
  EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"SetZOrder 300 topmost", "SetForegroundWindow 300"}));
  EXPECT_EQ(t->bar.LastFrontWindow, dialog);
}

TEST_F(Front, ModeOneBringsTheBarFirstWhileThePollTimerIsOff) {
  fake.windows.shown.insert(dialog);
  fake.barWindows.Show(BarWindow::FrmTovrek);
  t->options.Focus1 = 1;
  fake.log.calls.clear();
  BringToFront(*t, dialog, front_mode::BarFirst);  // the poll timer runs: the dialog alone
  EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"SetForegroundWindow 300"}));
  fake.clock.Stop(TimerId::Poll);
  fake.log.calls.clear();
  BringToFront(*t, dialog, front_mode::BarFirst);
  EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"SetForegroundWindow 100", "SetForegroundWindow 300"}));
}

// A question box open over the bar keeps the keys: the strip, the box and
// the splash go on top without being made the foreground window, and are
// not the window a click on the tray icon brings back.
TEST_F(Front, TheStripTheBoxAndTheSplashNeverTakeTheForeground) {
  for (BarWindow w : {BarWindow::FrmTray, BarWindow::PicIcoon, BarWindow::FrmStartLogo}) {
    SCOPED_TRACE(static_cast<int>(w));
    const WindowRef ref = fake.barWindows.Ref(w);
    fake.barWindows.Show(w);
    t->bar.LastFrontWindow = dialog;
    fake.log.calls.clear();
    BringToFront(*t, ref, front_mode::Topmost);
    EXPECT_EQ(fake.log.calls, (std::vector<std::string>{"SetZOrder " + std::to_string(ref) + " topmost unactivated"}));
    EXPECT_EQ(t->bar.LastFrontWindow, dialog);
  }
}

TEST_F(Front, SetPointerFollowsTheCursorSettings) {
  // The cursor to go back to. With neither a custom cursor nor the Windows setting, the class
  // cursor must not be touched at all.
  t->bar.SavedClassCursor = 5;
  EXPECT_EQ(SetPointer(*t, 300), ControlPointer::ProgramIcon);
  EXPECT_FALSE(fake.log.Contains("SetClassCursor"));
  t->bar.CustomCursor = 9;
  EXPECT_EQ(SetPointer(*t, 300), ControlPointer::Custom);
  EXPECT_TRUE(fake.log.Contains("SetClassCursor 300 9"));
  // The Windows setting wins over the custom cursor, which is still 9, and the saved cursor 5 is
  // put back.
  t->options.WindowsStandaardCursor = 1;
  EXPECT_EQ(SetPointer(*t, 300), ControlPointer::Default);
  EXPECT_TRUE(fake.log.Contains("SetClassCursor 300 5"));
}

TEST_F(Front, TheWindowPickerRecordsTheWindowUnderAPressAndEscapeCancels) {
  fake.clock.Start(TimerId::WindowPicker, 50);
  fake.barWindows.windowAtPoint = 777;
  // Two ticks over a window without a press must pick nothing.
  RunFor(100);
  EXPECT_EQ(t->bar.PickedWindow, 0u);
  Hold(vk::LButton);
  RunFor(50);
  EXPECT_EQ(t->bar.PickedWindow, 777u);
  // Let go first, so that the next tick sees Escape alone; cancelling then replaces the window
  // that was already picked.
  Hold(vk::LButton, false);
  Hold(vk::Escape);
  RunFor(50);
  EXPECT_EQ(t->bar.PickedWindow, kPickCancelled);
  EXPECT_TRUE(t->bar.WindowPickCancelled);
}

// ---- Transparency -------------------------------------------------------------------------

TEST(Transparency, AlphaFromTransRoundsHalvesToEven) {
  // The rounding is applied to what is left of 255: 50 leaves 127.5, which goes up to 128, and 70
  // leaves 76.5, which goes down to 76. Values below 0 and above 100 act like the nearest limit.
  struct Case {
    int Trans, alpha;
  };
  // 50 x 2.55 is 127.49999... in binary; through its decimal text it is 127.5.
  for (const Case c : {Case{0, 255}, Case{1, 252}, Case{50, 128}, Case{70, 76}, Case{99, 3}, Case{100, 0},
                       Case{-5, 255}, Case{120, 0}}) {
    SCOPED_TRACE(c.Trans);
    EXPECT_EQ(TransparencyAlpha(c.Trans), c.alpha);
  }
}

TEST(Transparency, TheBarAndTheStripBecomeLayered) {
  BarFixture f;
  // These bits must survive, as the layered style is added to the existing ones. The strip starts
  // without a style and ends up with that bit alone.
  f.fake.windows.extendedStyles[100] = 0x88;  // topmost tool window
  f.t->options.Trans = 50;
  ApplyTransparency(*f.t);
  EXPECT_EQ(f.fake.windows.extendedStyles[100], 0x88u | ex_style::Layered);
  EXPECT_EQ(f.fake.windows.extendedStyles[102], ex_style::Layered);
  EXPECT_EQ(f.fake.windows.alpha[100], 128);
  EXPECT_EQ(f.fake.windows.alpha[102], 128);
}

TEST(Transparency, WithoutLayeredWindowsOnlyTheStyleChanges) {
  BarFixture f;
  // The style bit is still set, but no alpha value may be handed to the system.
  f.fake.windows.layeredWindows = false;
  SetTransparency(*f.t, 100, 0);
  EXPECT_EQ(f.fake.windows.extendedStyles[100], ex_style::Layered);
  EXPECT_TRUE(f.fake.windows.alpha.empty());
}

}  // namespace
}  // namespace tovrek
