// Drags over the bar: the OLE drop target's answers and drops, and the
// button drag from the highlight box.
#include <gtest/gtest.h>

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "bar/drop_marker.h"
#include "bar/highlight.h"
#include "core/poll_loop.h"
#include "drop_fixture.h"

namespace tovrek {
namespace {

// Two kinds of drag are played against a bar with buttons A, B and C. Files from outside go
// through the drop target, DragOver first and then Drop; a button is pressed in the highlight box,
// leaves it at the border and then sends its moves and its release to the bar window. Both share
// the drag state in t->bar and the insertion line, and the poll tick can end that state before the
// release arrives. The cursor is set apart from the event's point, so the two must agree for a
// realistic drag.
class DropEvents : public DropFixture, public ::testing::Test {
 public:
  DropEvents() {
    for (int s = 1; s <= 3; ++s) Put(s, std::string(1, static_cast<char>('A' + s - 1)));
    ShowBar(1);
  }
  void ShowBar(int bar) {
    ControleerAantalItems(*t, bar);
    WaardenForceFocus(*t, bar);
    Zichtbaar(*t);
  }
  // The screen point over the k-th button of bar 1 (44 pixels apart).
  Point OverButton(int k) {
    const PixelBox bar = fake.barWindows.Placement(BarWindow::FrmTovrek);
    // The middle of the button: for k = 2 that is 44 + 22 = 66 pixels from the bar's left edge.
    // The placement is read at each call, so the bar must have been shown.
    return {bar.left + 44 * (k - 1) + 22, bar.top + 22};
  }
  std::string SavedLine(int n) {
    const auto lines = SplitLines(fake.FileContent(kDropItemsFile));
    // Lines count from 1, as slots do. A file that is too short gives an empty string, so the
    // check fails instead of reading past the end.
    return n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n - 1)] : std::string();
  }
};

TEST_F(DropEvents, ADropOverAButtonIsPlacedBeforeItAndTheItemsFileWritten) {
  const Point at = OverButton(2);
  fake.input.cursor = at;
  EXPECT_EQ(fake.dropTargets.DragOver(DropZone::Bar, at), DropEffect::Copy);
  EXPECT_TRUE(t->bar.Dragging);
  EXPECT_TRUE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  DropData data;
  data.files = {"C:\\Docs\\New.txt"};
  fake.dropTargets.Drop(DropZone::Bar, data, at);
  EXPECT_EQ(SavedLine(2).substr(0, 21), "New><C:\\Docs\\New.txt>");
  EXPECT_EQ(SavedLine(3).substr(0, 3), "B><");
  EXPECT_FALSE(t->bar.Dragging);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
  EXPECT_EQ(t->bar.PauseAfterDialog, 2);
}

TEST_F(DropEvents, ADropAfterThePollTickSawTheReleaseIsStillPlaced) {
  const Point at = OverButton(1);
  fake.input.cursor = at;
  fake.dropTargets.DragOver(DropZone::Bar, at);
  TimerTick(*t);  // the left button is up: the tick ends the drag state
  EXPECT_FALSE(t->bar.Dragging);
  DropData data;
  data.files = {"C:\\Docs\\Late.txt"};
  // Placing needs a drag in progress, and the tick has just ended it, so the drop may not rely on
  // the state left by DragOver.
  fake.dropTargets.Drop(DropZone::Bar, data, at);
  EXPECT_EQ(SavedLine(1).substr(0, 6), "Late><");
}

TEST_F(DropEvents, WhileDropsAreRefusedTheDragShowsNoneAndTheDropChangesNothing) {
  const std::string before = fake.FileContent(kDropItemsFile);
  t->bar.OLEDropMode = 0;
  const Point at = OverButton(1);
  fake.input.cursor = at;
  EXPECT_EQ(fake.dropTargets.DragOver(DropZone::Bar, at), DropEffect::None);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  DropData data;
  data.files = {"C:\\Docs\\Refused.txt"};
  // The drop is sent although DragOver answered None, so it has to check OLEDropMode for itself.
  fake.dropTargets.Drop(DropZone::Bar, data, at);
  EXPECT_EQ(fake.FileContent(kDropItemsFile), before);
  // Placing before A would have pushed C into slot 4, so an empty slot 4 shows that nothing moved.
  EXPECT_TRUE(t->items[4].Tooltip.empty());
}

TEST_F(DropEvents, AHundredFilesFillTheFreePlacesAndText136ComesOnce) {
  const Point at = OverButton(3);
  fake.input.cursor = at;
  fake.dropTargets.DragOver(DropZone::Bar, at);
  DropData data;
  for (int k = 0; k < 100; ++k) data.files.push_back("C:\\Many\\File" + std::to_string(k) + ".txt");
  fake.dropTargets.Drop(DropZone::Bar, data, at);
  // 93 of the 100 files find no place, but the message must not come once for each.
  EXPECT_EQ(BoxesWith(t->Text(136)), 1);
  int placed = 0;
  for (int s = 1; s <= 10; ++s) placed += t->items[s].Programma.rfind("C:\\Many\\", 0) == 0 ? 1 : 0;
  // Ten slots less the three buttons leave seven.
  EXPECT_EQ(placed, 7);
  EXPECT_EQ(t->items[10].Tooltip, "C");  // the button the files were dropped on comes last
}

TEST_F(DropEvents, AButtonDraggedFromTheBoxMovesAlongTheBar) {
  const Point first = OverButton(1);
  fake.input.cursor = first;
  // The positions are in twips, 15 to a pixel, so this is the middle of the first button. Marking
  // it makes it the current item, which the press below picks up.
  MarkeerKnop(*t, 22 * 15, 22 * 15, MarkeerActie::Draw);
  ASSERT_EQ(t->CurrentItem, 1);
  fake.input.Hold(vk::LButton);
  MouseEvent press{MouseAction::Down, mouse_button::Left, 0, 100, 100};
  fake.barWindows.Mouse(BarWindow::PicIcoon, press);
  // Inside the box nothing starts; at its border the drag does.
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Move, mouse_button::Left, 0, 150, 150});
  EXPECT_FALSE(t->bar.Dragging);
  // x = 0 is the border of the box. The earlier move to 150, 150 was still inside it.
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Move, mouse_button::Left, 0, 0, 150});
  EXPECT_TRUE(t->bar.Dragging);
  // With the mouse captured by the bar window, the later moves and the release arrive there and no
  // longer at the box.
  EXPECT_EQ(fake.barWindows.captured, static_cast<int>(BarWindow::FrmTovrek));
  EXPECT_EQ(t->items[t->items.DragSlot()].Tooltip, "A");
  EXPECT_TRUE(fake.barWindows.IsVisible(BarWindow::FrmStartLogo));
  // Over the third button, and released there: A goes before C.
  const Point third = OverButton(3);
  fake.input.cursor = third;
  const PixelBox bar = fake.barWindows.Placement(BarWindow::FrmTovrek);
  // From screen pixels to twips in the bar window: 110 pixels across for the third button gives
  // 1650.
  const int x = (third.x - bar.left) * 15, y = (third.y - bar.top) * 15;
  fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Move, mouse_button::Left, 0, x, y});
  EXPECT_TRUE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  fake.input.Hold(vk::LButton, false);
  fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Up, mouse_button::Left, 0, x, y});
  // A leaves slot 1 empty and takes slot 3, and C moves up to 4. The gap is not closed in the
  // slots themselves.
  EXPECT_EQ(Captions(1, 4), (std::vector<std::string>{"", "B", "A", "C"}));  // shown as B, A, C
  EXPECT_EQ(fake.barWindows.captured, -1);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::FrmStartLogo));
}

TEST_F(DropEvents, AButtonDragReleasedOffTheBarChangesNothingWhoeverSeesTheRelease) {
  // The tick and the release event can come in either order, and whichever is second finds the
  // drag already over.
  for (bool tickFirst : {false, true}) {
    SCOPED_TRACE(tickFirst ? "the poll tick saw it first" : "the release came first");
    fake.input.cursor = OverButton(1);
    MarkeerKnop(*t, 22 * 15, 22 * 15, MarkeerActie::Draw);
    fake.input.Hold(vk::LButton);
    fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Down, mouse_button::Left, 0, 100, 100});
    fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Move, mouse_button::Left, 0, 0, 150});
    ASSERT_TRUE(t->bar.Dragging);
    fake.input.cursor = {500, 400};
    fake.input.Hold(vk::LButton, false);
    if (tickFirst) TimerTick(*t);
    fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Up, mouse_button::Left, 0, 7000, 5000});
    EXPECT_EQ(Captions(1, 3), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(t->bar.Dragging);
    EXPECT_FALSE(t->drop.ButtonDrag);
    EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
    // Brings the bar back for the second pass.
    ShowBar(1);
  }
}

TEST_F(DropEvents, TheInsertionLineSaysWhereTheDropGoes) {
  struct Case {
    const char* name;
    // The buttons are 44 pixels wide, so the third covers 88 to 132; at 128, close to its right
    // edge, the drop already counts as beyond the last.
    int pixelX;  // on the bar window
    int side;
  } cases[] = {{"over the first button, at the bar's start", 10, insert_side::BeforeFirst},
               {"over the second button", 66, insert_side::BeforeButton},
               {"beyond the last button", 128, insert_side::AfterLast}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowDropMarker(*t, c.pixelX * 15, 22 * 15);
    EXPECT_EQ(t->drop.InsertSide, c.side);
    EXPECT_TRUE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
  }
  t->bar.OLEDropMode = 0;
  // The loop left the line showing, so it is hidden first; otherwise a refused marker could not be
  // told from an old one.
  fake.barWindows.Hide(BarWindow::LijnBalk);
  ShowDropMarker(*t, 66 * 15, 22 * 15);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::LijnBalk));
}

// Text 113 is put after the name in "is being copied" but before it in "Copie de", so the caption
// cannot be built by simply adding the word at the end.
TEST_F(DropEvents, TheDragSplashNamesTheButtonInTheLanguagesWordOrder) {
  struct Case {
    bool ctrl;
    const char* copyWord;
    const char* caption;
  } cases[] = {{false, "is being copied", " A is being moved . . . "},
               {true, "is being copied", " A is being copied . . . "},
               {true, "Copie de", " Copie de A . . . "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    fake.PutFile("C:\\Tovrek\\Language\\Drag.mnu",
                 std::string("113 ") + c.copyWord + "\r\n114 is being moved\r\n");
    // The file has the same name in each pass but new contents, so it is set again to be read
    // afresh.
    t->language.SetFile("C:\\Tovrek\\Language\\Drag.mnu");
    fake.input.cursor = OverButton(1);
    MarkeerKnop(*t, 22 * 15, 22 * 15, MarkeerActie::Draw);
    fake.input.Hold(vk::LButton);
    const int shift = c.ctrl ? shift_mask::Ctrl : 0;
    fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Down, mouse_button::Left, shift, 100, 100});
    fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Move, mouse_button::Left, shift, 0, 150});
    EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).text, c.caption);
    EXPECT_EQ(t->bar.DragCopy, c.ctrl);
    fake.input.Hold(vk::LButton, false);
    fake.input.cursor = {500, 400};
    // Released off the bar, the drag changes no items, and A is still the first button in the next
    // pass.
    fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Up, mouse_button::Left, 0, 7000, 5000});
    ShowBar(1);
  }
}

}  // namespace
}  // namespace tovrek
