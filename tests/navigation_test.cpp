#include <gtest/gtest.h>

#include <functional>

#include "bar/bar_swap.h"
#include "bar/navigation.h"
#include "nav_fixture.h"

namespace tovrek {
namespace {

class Navigation : public ::testing::Test, public NavFixture {
 public:
  // Three items "a", "b", "c" in the first slots of a bar, shown.
  void ShowThree(int bar) {
    const int first = t->items.FirstSlot(bar);
    PutNamed(first, "a");
    PutNamed(first + 1, "b");
    PutNamed(first + 2, "c");
    Show(bar);
  }
  int BoxLeft() { return Box(BarWindow::PicIcoon).left; }
  int BoxTop() { return Box(BarWindow::PicIcoon).top; }
  // A mouse move over the bar at a slot's button.
  void MoveOverSlot(int slot) {
    const int along = t->items.ButtonStart[static_cast<size_t>(slot)] + 15;
    if (IsHorizontalBar(t->CurrentBar))
      BarMouse(MouseAction::Move, 0, along, 100);
    else
      BarMouse(MouseAction::Move, 0, 100, along);
  }
};

// ---- Keyboard ----------------------------------------------------------------

TEST_F(Navigation, ArrowsStepThroughAFullBarAndWrapRoundItsEnds) {
  ShowThree(1);
  BarKey(vk::Right);  // from just before the first slot
  EXPECT_EQ(t->CurrentItem, 1);
  EXPECT_EQ(t->bar.HoverPosition, 1);
  EXPECT_TRUE(Visible(BarWindow::PicIcoon));
  EXPECT_EQ(BoxLeft(), 5);
  EXPECT_TRUE(t->bar.KeyboardActive);
  EXPECT_EQ(t->bar.SlotMode, slot_mode::Off);
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  a (Bar 1)  ");

  // The bar window keeps the keys while the keyboard moves the highlight.
  BarKey(vk::Right);
  EXPECT_EQ(t->CurrentItem, 2);
  EXPECT_EQ(BoxLeft(), 49);
  Key(vk::Right);
  EXPECT_EQ(t->CurrentItem, 3);
  Key(vk::Right);
  EXPECT_EQ(t->CurrentItem, 1);
  EXPECT_EQ(t->bar.HoverPosition, 1);
  Key(vk::Left);
  EXPECT_EQ(t->CurrentItem, 3);
  EXPECT_EQ(t->bar.HoverPosition, 3);
  EXPECT_EQ(BoxLeft(), 93);
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  c (Bar 1)  ");
}

TEST_F(Navigation, TheArrowAlongEachBarsItemOrderStepsForwardAndKeysAcrossItDoNothing) {
  struct Case {
    int bar, forward, back, across;
  };
  const Case cases[] = {
      {1, vk::Right, vk::Left, vk::Down}, {2, vk::Right, vk::Left, vk::Up}, {3, vk::Down, vk::Up, vk::Left},
      {4, vk::Down, vk::Up, vk::Right},   {5, vk::Left, vk::Right, vk::Up}, {6, vk::Left, vk::Right, vk::Down},
      {7, vk::Up, vk::Down, vk::Left},    {8, vk::Up, vk::Down, vk::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    ShowThree(c.bar);
    const int first = t->items.FirstSlot(c.bar);
    BarKey(c.forward);
    EXPECT_EQ(t->CurrentItem, first);
    Key(c.forward);
    EXPECT_EQ(t->CurrentItem, first + 1);
    Key(c.across);
    EXPECT_EQ(t->CurrentItem, first + 1);
    Key(c.back);
    EXPECT_EQ(t->CurrentItem, first);
  }
}

TEST_F(Navigation, OnBarSixTheLeftArrowMovesOneButtonFurtherLeft) {
  ShowThree(6);
  BarKey(vk::Left);
  const int firstLeft = BoxLeft();
  Key(vk::Left);
  EXPECT_EQ(t->CurrentItem, 52);
  EXPECT_LT(BoxLeft(), firstLeft);
}

TEST_F(Navigation, SpacersAndItemsWithoutCaptionArePassedOverButCountAsPositions) {
  PutNamed(1, "a");
  PutSpacer(3, "", 0);                  // slot 2 stays empty: no position at all
  PutNamed(4, "nameless").Tooltip = "";  // shown, but the keys pass it by
  PutNamed(5, "e");
  Show(1);
  BarKey(vk::Right);
  Key(vk::Right);
  EXPECT_EQ(t->CurrentItem, 5);
  EXPECT_EQ(t->bar.HoverPosition, 4);  // a, the spacer, the nameless button, e
  EXPECT_EQ(t->bar.HighlightedPosition, 4);

  // The mouse takes over on the nameless button, the third position: it
  // becomes the current item, so a click acts on the button under the
  // pointer.
  fake.input.cursor = {300, 2};
  MoveOverSlot(4);  // the first real movement only ends keyboard navigation
  EXPECT_FALSE(t->bar.KeyboardActive);
  EXPECT_EQ(t->CurrentItem, 5);
  MoveOverSlot(4);
  EXPECT_EQ(t->CurrentItem, 4);
  EXPECT_EQ(t->bar.HoverPosition, 3);

  t->bar.KeyboardActive = true;
  Key(vk::Left);
  EXPECT_EQ(t->CurrentItem, 1);
  EXPECT_EQ(t->bar.HoverPosition, 1);
}

TEST_F(Navigation, AnItemThatIsNotShownIsNeverHighlighted) {
  PutNamed(1, "a");
  t->items[2].Tooltip = "kept by a repack";  // a caption, but no program
  PutNamed(3, "c");
  Show(1);
  BarKey(vk::Right);
  Key(vk::Right);
  EXPECT_EQ(t->CurrentItem, 3);
  EXPECT_EQ(t->bar.HoverPosition, 2);
}

// Bar 8 forward and bar 1 backward run off the ends of the table; the other
// cases leave the bar for its neighbour. Either way the walk gives up after
// going round once.
TEST_F(Navigation, ABarWithNothingToHighlightKeepsTheHighlightWhereItIs) {
  struct Case {
    int bar, key;
  };
  for (const Case c : {Case{8, vk::Up}, Case{1, vk::Left}, Case{8, vk::Down}, Case{1, vk::Right}, Case{4, vk::Down},
                       Case{5, vk::Right}}) {
    SCOPED_TRACE(c.bar);
    const int first = t->items.FirstSlot(c.bar);
    PutSpacer(first, "", 0);
    PutSpacer(first + 4, "", 0);
    PutNamed(first + 7, "nameless").Tooltip = "";
    Show(c.bar);
    t->CurrentItem = first + 4;
    t->bar.HoverPosition = 2;
    Key(c.key);
    EXPECT_EQ(t->CurrentItem, first + 4);
    EXPECT_EQ(t->bar.HoverPosition, 2);
    EXPECT_FALSE(Visible(BarWindow::PicIcoon));
    // From the bar window too, starting before the first slot.
    t->bar.KeyboardActive = false;
    BarKey(c.key);
    EXPECT_FALSE(Visible(BarWindow::PicIcoon));
    for (int s = first; s < first + 10; ++s) t->items.ClearItem(s);
  }
}

TEST_F(Navigation, TabCallsUpTheNextBarWithItemsAndShiftTabThePreviousOne) {
  for (int bar : {1, 4, 6}) PutNamed(t->items.FirstSlot(bar), "x" + std::to_string(bar));
  struct Case {
    int from, shift, to;
    Point trigger;
  };
  const Case cases[] = {
      {6, 0, 1, {256, 0}},                   // from bar 8's side round to bar 1
      {1, 0, 4, {1024, 576}},
      {1, shift_mask::Shift, 6, {256, 768}},  // from bar 1 back round to the last bar with items
      {4, shift_mask::Shift, 1, {256, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Show(c.from);
    BarKey(vk::Tab, c.shift);
    EXPECT_EQ(t->CurrentBar, c.to);
    EXPECT_EQ(fake.input.cursor, c.trigger);
    EXPECT_TRUE(t->bar.ForcedBar);
    EXPECT_FALSE(t->bar.BarShown);
    fake.clock.Advance(50);  // the poll loop shows the bar at once
    EXPECT_EQ(t->CurrentBar, c.to);
    EXPECT_TRUE(t->bar.BarShown);
    EXPECT_TRUE(Visible(BarWindow::FrmTovrek));
    EXPECT_FALSE(t->bar.ForcedBar);
  }
}

TEST_F(Navigation, EscapeHidesTheBar) {
  for (BarWindow w : {BarWindow::FrmTovrek, BarWindow::PicIcoon}) {
    ShowThree(1);
    fake.barWindows.Key(w, KeyAction::Down, vk::Escape, 0);
    EXPECT_FALSE(t->bar.BarShown);
    EXPECT_FALSE(Visible(BarWindow::FrmTovrek));
  }
}

TEST_F(Navigation, EnterPressesTheHighlightedButtonAndDeleteAsksToDeleteIt) {
  ShowThree(1);
  BarKey(vk::Right);
  Key(vk::Right);
  BoxCanvas().calls.clear();
  Key(vk::Return);
  EXPECT_EQ(BoxCanvas().Only("Edge"), (std::vector<std::string>{"Edge 0,0,36,36 2 15"}));  // pressed
  ASSERT_EQ(Launches(), 1);
  EXPECT_EQ(LastLaunched(), "C:\\Apps\\b.exe");

  Show(1);
  BarKey(vk::Right);
  fake.boxes.answers = {BoxAnswer::No};
  Key(vk::Delete);
  ASSERT_EQ(fake.boxes.shown.size(), 1u);
  EXPECT_EQ(fake.boxes.shown[0].text, "'a' will be deleted. ");
  EXPECT_EQ(t->items[1].Tooltip, "a");
  EXPECT_EQ(Launches(), 1);
}

// ---- Mouse -------------------------------------------------------------------

TEST_F(Navigation, AClickShowsThePressedFrameAndLaunchesOnRelease) {
  ShowThree(1);
  MoveOverSlot(2);
  EXPECT_EQ(t->CurrentItem, 2);
  BoxCanvas().calls.clear();
  BoxMouse(MouseAction::Down, mouse_button::Left);
  EXPECT_EQ(BoxCanvas().Only("Edge"), (std::vector<std::string>{"Edge 0,0,36,36 2 15"}));
  EXPECT_EQ(Launches(), 0);
  BoxMouse(MouseAction::Up, mouse_button::Left);
  ASSERT_EQ(Launches(), 1);
  EXPECT_EQ(LastLaunched(), "C:\\Apps\\b.exe");
}

TEST_F(Navigation, CtrlPressMarksTheNextDragAsACopyAndShiftPressDrawsNoFrame) {
  ShowThree(1);
  MoveOverSlot(1);
  BoxCanvas().calls.clear();
  BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Shift);
  EXPECT_TRUE(BoxCanvas().Only("Edge").empty());
  EXPECT_FALSE(t->bar.DragCopy);
  BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Ctrl);
  EXPECT_TRUE(t->bar.DragCopy);
  EXPECT_EQ(BoxCanvas().Only("Edge").size(), 1u);
  EXPECT_EQ(Launches(), 0);
}

TEST_F(Navigation, AnimatingBarOrKeyboardAtRestTakesNoMouseMove) {
  ShowThree(1);
  t->bar.Animating = true;
  MoveOverSlot(2);
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));
  t->bar.Animating = false;

  t->bar.KeyboardActive = true;  // the pointer is where the poll loop saw it
  MoveOverSlot(2);
  EXPECT_TRUE(t->bar.KeyboardActive);
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));
}

// While Locked the bar only launches, and it launches on the press.
TEST_F(Navigation, ALockedBarLaunchesOnThePressAndRefusesEverythingElse) {
  ShowThree(1);
  t->bar.Locked = true;
  MoveOverSlot(3);
  BoxMouse(MouseAction::Down, mouse_button::Left);
  ASSERT_EQ(Launches(), 1);
  EXPECT_EQ(LastLaunched(), "C:\\Apps\\c.exe");
  BoxMouse(MouseAction::Up, mouse_button::Left);
  EXPECT_EQ(Launches(), 1);

  struct Refused {
    const char* what;
    std::function<void()> act;
  };
  const Refused refused[] = {
      {"Shift+press (delete)", [&] { BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Shift); }},
      {"Alt+press (editor)", [&] { BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Alt); }},
      {"right press (item menu)", [&] { BoxMouse(MouseAction::Down, mouse_button::Right); }},
      {"right release (editor)", [&] { BoxMouse(MouseAction::Up, mouse_button::Right); }},
      {"Delete", [&] { Key(vk::Delete); }},
      {"Alt+Enter", [&] { Key(vk::Return, shift_mask::Alt); }},
      {"Shift+Enter (delete)", [&] { Key(vk::Return, shift_mask::Shift); }},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    Show(1);
    MoveOverSlot(3);
    r.act();
    EXPECT_EQ(Launches(), 1);
    EXPECT_TRUE(fake.boxes.shown.empty());
    EXPECT_TRUE(fake.forms.shownForms.empty());
    EXPECT_EQ(t->items[3].Tooltip, "c");
  }

  Show(1);
  MoveOverSlot(3);
  Key(vk::Return);  // Enter launches
  EXPECT_EQ(Launches(), 2);
  Show(1);
  MoveOverSlot(2);
  BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Ctrl);  // launch, then the base menu
  EXPECT_EQ(Launches(), 3);
  EXPECT_EQ(LastLaunched(), "C:\\Apps\\b.exe");
}

// Ctrl launches the item and then switches to the base menu, by a click's
// release, by Enter, and on the press of a locked bar.
TEST_F(Navigation, CtrlLaunchesThenSwitchesToTheBaseMenu) {
  struct Case {
    const char* what;
    bool locked;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"Ctrl+click", false, [&] { BoxMouse(MouseAction::Up, mouse_button::Left, shift_mask::Ctrl); }},
      {"Ctrl+Enter", false, [&] { Key(vk::Return, shift_mask::Ctrl); }},
      {"Ctrl+press, locked", true, [&] { BoxMouse(MouseAction::Down, mouse_button::Left, shift_mask::Ctrl); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t->paths.UserName = "Guest";
    t->paths.GroupName = "Main";
    t->paths.BasisMenu = "Anna/Games";
    t->bar.Locked = c.locked;
    const int before = Launches();
    ShowThree(1);
    MoveOverSlot(2);
    c.act();
    EXPECT_EQ(Launches(), before + 1);
    EXPECT_EQ(LastLaunched(), "C:\\Apps\\b.exe");
    EXPECT_EQ(t->paths.UserName, "Anna");
    EXPECT_EQ(t->paths.GroupName, "Games");
  }
}

TEST_F(Navigation, JumpToBarPutsThePointerOnTheBarsTriggerPoint) {
  const Point expected[] = {{256, 0}, {768, 0}, {1024, 192}, {1024, 576}, {768, 768}, {256, 768}, {0, 576}, {0, 192}};
  for (int bar = 1; bar <= 8; ++bar) {
    t->CurrentBar = bar;
    JumpToBar(*t);
    EXPECT_EQ(fake.input.cursor, expected[bar - 1]) << bar;
  }
  const size_t moves = fake.input.cursorMoves.size();
  t->CurrentBar = 9;
  JumpToBar(*t);
  EXPECT_EQ(fake.input.cursorMoves.size(), moves);
}

// ---- Swapping bars by dragging -----------------------------------------------

class BarSwap : public Navigation {
 public:
  BarSwap() {
    PutNamed(1, "a");
    PutNamed(2, "b");
    PutNamed(4, "d");  // slot 3 stays empty
  }
  std::vector<std::string> Captions(int bar) {
    std::vector<std::string> out;
    for (int s = t->items.FirstSlot(bar); s <= t->items.LastSlotOfBar(bar); ++s) out.push_back(t->items[s].Tooltip);
    return out;
  }
  // The left button held on bar 1's rim, then the pointer on another bar's
  // trigger point long enough for the poll loop to show it.
  void DragBarOneTo(int bar) {
    Show(1);
    fake.input.Hold(vk::LButton);
    BarMouse(MouseAction::Down, mouse_button::Left, 30, 655);
    BarMouse(MouseAction::Move, mouse_button::Left, 30, 655);  // the bottom rim
    t->CurrentBar = bar;
    JumpToBar(*t);
    fake.clock.Advance(50);
    fake.input.Hold(vk::LButton, false);
  }
};

TEST_F(BarSwap, ARimDragStartsABarDragAndOnlyTheRimDoes) {
  Show(1);
  fake.input.Hold(vk::LButton);
  BarMouse(MouseAction::Move, mouse_button::Left, 300, 300);  // among the buttons
  EXPECT_FALSE(t->bar.BarDragging);
  t->bar.Locked = true;
  BarMouse(MouseAction::Move, mouse_button::Left, 30, 655);
  EXPECT_FALSE(t->bar.BarDragging);
  t->bar.Locked = false;
  t->bar.CustomCursor = 77;
  BarMouse(MouseAction::Move, mouse_button::Left, 30, 655);
  EXPECT_TRUE(t->bar.BarDragging);
  EXPECT_TRUE(t->bar.Dragging);
  EXPECT_EQ(t->bar.SourceBar, 1);
  EXPECT_EQ(fake.input.screenPointer, 77u);
  EXPECT_TRUE(Visible(BarWindow::FrmStartLogo));
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).text, " Bar 1 is moved . . . ");
}

TEST_F(BarSwap, DroppingBarOneOnBarFiveSwapsThemReversedAndSavesBoth) {
  PutNamed(41, "p");
  PutNamed(43, "q");
  DragBarOneTo(5);
  EXPECT_EQ(t->CurrentBar, 5);
  ASSERT_TRUE(Visible(BarWindow::FrmTovrek));
  BarMouse(MouseAction::Up, mouse_button::Left, 60, 60);

  // Bar 1 runs left to right, bar 5 right to left: each bar is turned round
  // so that it shows its buttons in the order it showed them before.
  const std::vector<std::string> bar1{"", "", "", "", "", "", "", "q", "", "p"};
  const std::vector<std::string> bar5{"", "", "", "", "", "", "d", "", "b", "a"};
  EXPECT_EQ(Captions(1), bar1);
  EXPECT_EQ(Captions(5), bar5);
  EXPECT_EQ(t->options.BarName[1], "Bar 5");
  EXPECT_EQ(t->options.BarName[5], "Bar 1");
  EXPECT_EQ(t->items.LastSlot(), t->items.SlotCount() + 8);
  EXPECT_FALSE(t->bar.BarDragging);
  EXPECT_FALSE(t->bar.Dragging);
  EXPECT_EQ(fake.input.screenPointer, 0u);
  // Both written: the items (read back into the table) and the names.
  const std::string items = fake.FileContent(t->paths.ItemsFile);
  EXPECT_NE(items.find("p><C:\\Apps\\p.exe"), std::string::npos);
  EXPECT_EQ(t->items.BarItemCount[1], 2);
  EXPECT_EQ(t->items.BarItemCount[5], 3);
  EXPECT_NE(fake.FileContent(t->options.GroupOptionsFile).find("Bar 5><Bar 2><"), std::string::npos);
}

TEST_F(BarSwap, BarsOnEdgesThatMeetKeepTheirOrder) {
  PutNamed(21, "r");
  SwapBars(*t, 1, 3);
  EXPECT_EQ(Captions(1), (std::vector<std::string>{"r", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Captions(3), (std::vector<std::string>{"a", "b", "", "d", "", "", "", "", "", ""}));
  SwapBars(*t, 4, 8);  // opposite edges, both empty: nothing to see but no harm
  EXPECT_EQ(t->items.LastSlot(), t->items.SlotCount() + 8);
}

TEST_F(BarSwap, ABarLetGoBesideEveryBarOrOnItselfChangesNothing) {
  DragBarOneTo(1);
  BarMouse(MouseAction::Up, mouse_button::Left, 60, 60);  // back on its own bar
  EXPECT_EQ(Captions(1)[0], "a");
  EXPECT_FALSE(t->bar.BarDragging);
  EXPECT_FALSE(t->bar.Dragging);

  DragBarOneTo(5);
  BarMouse(MouseAction::Up, mouse_button::Left, 60, -3000);  // released off the bar
  EXPECT_EQ(Captions(1)[0], "a");
  EXPECT_FALSE(t->bar.BarDragging);
  EXPECT_FALSE(Visible(BarWindow::FrmStartLogo));
  // A later visit to another bar swaps nothing either.
  Show(5);
  BarMouse(MouseAction::Move, 0, 60, 60);
  EXPECT_EQ(Captions(1)[0], "a");
}

}  // namespace
}  // namespace tovrek
