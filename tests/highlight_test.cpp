/*
 * Checks how a position on a shown bar becomes a highlighted button, and how the splash window is
 * laid out. A test puts items in slots and shows the bar. It then calls MarkeerKnop with a
 * position in twips or sends a mouse event through the fake windows. The result is read from the
 * program's state (CurrentItem, HoverPosition, SlotMode) and from what the fakes recorded: window
 * boxes, label texts, canvas calls and the call log. Positions go in as twips and boxes come out
 * as pixels, 15 twips to a pixel.
 */
#include <gtest/gtest.h>

#include "bar/highlight.h"
#include "bar/splash.h"
#include "bar_fixture.h"

namespace tovrek {
namespace {

// Three items on a bar, shown: on bars 1 to 4 the buttons lie at 15..563,
// 675..1223 and 1335..1883 twips along the bar.
// The strip is 300 twips high and, at 6 pixels a character, 78 pixels wide
// for a caption like "  a (Bar 1)  ".
class ThreeItems : public BarFixture {
 public:
  // The names give one letter per item, so at least three characters are needed. The slots are
  // filled before ShowBar, which lays out what it finds there.
  void ShowThree(int bar, const char* names = "abc") {
    const int first = t->items.FirstSlot(bar);
    for (int k = 0; k < 3; ++k) Put(first + k, std::string("C:\\") + names[k]);
    ShowBar(bar);
  }
  int LogSize() const { return static_cast<int>(fake.log.calls.size()); }
  // The log keeps growing during a test, so the last matching entry is the current place of the
  // strip. The result is empty when the strip was never moved.
  std::string LastStripMove() const {
    std::string last;
    for (const auto& c : fake.log.calls)
      if (c.rfind("Move FrmTray", 0) == 0) last = c;
    return last;
  }
};

// The googletest base is added only here, so a test can also create a plain ThreeItems as a local
// object.
class Highlight : public ::testing::Test, public ThreeItems {};

TEST_F(Highlight, ThePointerMustBeStrictlyInsideAButton) {
  ShowThree(1);
  struct Case {
    int x;
    int item;  // 0: on no button
  };
  // Both ends of a button miss: 15 and 563 hit nothing, while 16 and 562 hit item 1. 600 lies in
  // the gap between the first two buttons.
  for (const Case c : {Case{15, 0}, Case{16, 1}, Case{562, 1}, Case{563, 0}, Case{600, 0}, Case{675, 0},
                       Case{676, 2}, Case{1882, 3}, Case{1883, 0}}) {
    SCOPED_TRACE(c.x);
    fake.barWindows.Hide(BarWindow::FrmTray);  // so that every hit draws afresh
    MarkeerKnop(*t, c.x, 20, MarkeerActie::Draw);
    EXPECT_EQ(Visible(BarWindow::PicIcoon), c.item != 0);
    EXPECT_EQ(Visible(BarWindow::FrmTray), c.item != 0);
    if (c.item) {
      EXPECT_EQ(t->CurrentItem, c.item);
      EXPECT_EQ(t->bar.HoverPosition, c.item);
    }
  }
}

TEST_F(Highlight, DrawsTheBoxAndTheStripForTheButton) {
  ShowThree(1);
  MarkeerKnop(*t, 300, 300, MarkeerActie::Draw);
  EXPECT_EQ(t->CurrentItem, 1);
  // The box starts 55 twips into the button, rounded to the nearest pixel: (15 + 55 + 7) / 15 = 5.
  EXPECT_EQ(Box(BarWindow::PicIcoon), (PixelBox{5, 4, 36, 36}));
  EXPECT_EQ(BoxCanvas().calls,
            (std::vector<std::string>{"Clear", "Icon file large C:\\a 2,2 32x32", "Refresh", "Edge 0,0,36,36 5 15"}));
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  a (Bar 1)  ");
  EXPECT_EQ(LastStripMove(), "Move FrmTray 5,44 78x20");
  EXPECT_TRUE(Visible(BarWindow::FrmTray));
  // The strip is framed when it is shown.
  EXPECT_EQ(fake.barWindows.CanvasAt(BarWindow::FrmTray).Only("Edge"),
            (std::vector<std::string>{"Edge 0,0,78,20 9 15"}));
  EXPECT_EQ(fake.graphics.LiveIcons(), t->icons.Count());  // the box's icon is gone, the bar's are kept
}

TEST_F(Highlight, ARepeatedMoveOnTheSameButtonDrawsNothingUnlessTheStripWasHidden) {
  ShowThree(1);
  MarkeerKnop(*t, 300, 300, MarkeerActie::Draw);
  // The counts are taken after the first draw. 310 lies on the same button as 300, so the second
  // call must add nothing to either record.
  const int calls = LogSize();
  const size_t drawn = BoxCanvas().calls.size();
  MarkeerKnop(*t, 310, 300, MarkeerActie::Draw);
  EXPECT_EQ(LogSize(), calls);
  EXPECT_EQ(BoxCanvas().calls.size(), drawn);

  fake.barWindows.Hide(BarWindow::FrmTray);
  MarkeerKnop(*t, 310, 300, MarkeerActie::Draw);
  EXPECT_GT(BoxCanvas().calls.size(), drawn);
  EXPECT_TRUE(Visible(BarWindow::FrmTray));

  // With the poll timer stopped (a dialog is open) every call redraws.
  fake.clock.Stop(TimerId::Poll);
  // Counted anew, since the redraw after hiding the strip has already added canvas calls.
  const size_t again = BoxCanvas().calls.size();
  MarkeerKnop(*t, 310, 300, MarkeerActie::Draw);
  EXPECT_GT(BoxCanvas().calls.size(), again);
}

TEST_F(Highlight, ASpacerIsHighlightedOnlyWithShift) {
  Put(1, "C:\\a");
  PutSpacer(2, "C:\\Icons\\gap.ico", 1);
  Put(3, "C:\\b");
  t->options.ScheidingRuimte = -10;
  ShowBar(1);
  // 700 lies just inside the second button. The spacer still becomes the current item without
  // Shift; only the drawing is left out.
  MarkeerKnop(*t, 700, 20, MarkeerActie::Draw);
  EXPECT_EQ(t->CurrentItem, 2);
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));
  EXPECT_FALSE(Visible(BarWindow::FrmTray));

  t->bar.Locked = true;  // while locked Shift does not count
  fake.input.Hold(vk::Shift);
  MarkeerKnop(*t, 700, 20, MarkeerActie::Draw);
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));

  t->bar.Locked = false;
  MarkeerKnop(*t, 700, 20, MarkeerActie::Draw);
  ASSERT_TRUE(Visible(BarWindow::PicIcoon));
  // Shorter by the spacer's 10 pixels, its frame too.
  EXPECT_EQ(Box(BarWindow::PicIcoon), (PixelBox{49, 4, 26, 36}));
  EXPECT_EQ(BoxCanvas().Only("Edge").back(), "Edge 0,0,26,36 5 15");
  EXPECT_EQ(BoxCanvas().Only("Icon").back(), "Icon large C:\\Icons\\gap.ico#1 2,2 32x32");
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  Spacer (Bar 1)  ");
}

// Bar names and item captions mark access keys for the menus; the strip and
// the splash show them as they read, "&&" as one "&".
TEST_F(Highlight, TheStripAndTheSplashShowCaptionsAsTheyRead) {
  t->options.BarName[1] = "Bar &1";
  const int first = t->items.FirstSlot(1);
  Put(first, "C:\\a");
  t->items[first].Tooltip = "Tom && &Jerry";
  ShowBar(1);
  MarkeerKnop(*t, 300, 300, MarkeerActie::Draw);
  // The lone & before Jerry disappears and the doubled one shrinks to one, so "Tom && &Jerry"
  // reads "Tom & Jerry".
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  Tom & Jerry (Bar 1)  ");
  ShowSplash(*t, " " + t->options.BarName[1] + " . . . ");
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).text, " Bar 1 . . . ");
}

TEST_F(Highlight, TheStripLiesBesideTheBarAndStaysOnTheScreen) {
  struct Case {
    int bar;
    int c;  // twips along the bar
    const char* move;
  };
  // Each strip must fit a screen of 1024 by 768. The rightmost ends at 942 + 78 = 1020 and the
  // lowest at 704 + 20 = 724.
  const Case cases[] = {
      {1, 300, "Move FrmTray 5,44 78x20"},
      {2, 300, "Move FrmTray 896,44 78x20"},
      {2, 1500, "Move FrmTray 942,44 78x20"},  // right-aligned with the last button
      {3, 300, "Move FrmTray 902,21 78x20"},
      {5, 1500, "Move FrmTray 942,704 78x20"},  // the first item of bar 5, at its right end
      {8, 1500, "Move FrmTray 44,109 78x20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    // A fresh program for each case, so neither the log nor a bar shown earlier carries over.
    ThreeItems f;
    f.ShowThree(c.bar);
    // The position is passed as both x and y, so a case need not say which of them runs along its
    // bar.
    MarkeerKnop(*f.t, c.c, c.c, MarkeerActie::Draw);
    EXPECT_EQ(f.LastStripMove(), c.move);
    EXPECT_TRUE(f.Visible(BarWindow::FrmTray));
  }
}

TEST_F(Highlight, NoStripInSlotModeAndAKeyboardHighlightIsAOneOff) {
  ShowThree(1);
  t->bar.SlotMode = slot_mode::Dialog;
  t->CurrentItem = 2;
  // As twips, 2,2 would lie before the first button at 15. The box still lands on item 2, so slot
  // mode does not look the item up by position.
  MarkeerKnop(*t, 2, 2, MarkeerActie::Draw);
  EXPECT_TRUE(Visible(BarWindow::PicIcoon));
  // (675 + 55 + 7) / 15 = 49, the second button's start plus the same inset, rounded.
  EXPECT_EQ(Box(BarWindow::PicIcoon).left, (675 + 55 + 7) / 15);
  EXPECT_FALSE(Visible(BarWindow::FrmTray));
  EXPECT_FALSE(fake.log.Contains("Label LblTooltip"));
  EXPECT_EQ(t->bar.SlotMode, slot_mode::Dialog);

  t->bar.SlotMode = slot_mode::Keyboard;
  t->CurrentItem = 3;
  MarkeerKnop(*t, 3, 3, MarkeerActie::Draw);
  // One keyboard highlight switches slot mode off again and does show the strip, whereas the
  // dialog's mode above stays on.
  EXPECT_EQ(t->bar.SlotMode, slot_mode::Off);
  EXPECT_TRUE(Visible(BarWindow::FrmTray));
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTooltip).text, "  c (Bar 1)  ");
}

TEST_F(Highlight, LocatingOnlyAHiddenStripSettingAndAPendingMenuSwitch) {
  ShowThree(1);
  MarkeerKnop(*t, 800, 20, MarkeerActie::LocateOnly);
  EXPECT_EQ(t->CurrentItem, 2);
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));

  t->options.HideTooltipStrip = 1;
  MarkeerKnop(*t, 1500, 20, MarkeerActie::Draw);
  EXPECT_TRUE(Visible(BarWindow::PicIcoon));
  EXPECT_FALSE(Visible(BarWindow::FrmTray));

  t->bar.MenuSwitchRequest = 1;
  // Cleared first, because 300 would otherwise make item 1 current. A 0 afterwards shows that the
  // call returned without locating anything.
  t->CurrentItem = 0;
  MarkeerKnop(*t, 300, 20, MarkeerActie::Draw);
  EXPECT_EQ(t->CurrentItem, 0);
}

TEST_F(Highlight, MouseEventsOfTheBarAndTheBoxReachTheHighlight) {
  ShowThree(1);
  fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Move, 0, 0, 1500, 300});
  EXPECT_EQ(t->CurrentItem, 3);
  EXPECT_TRUE(Visible(BarWindow::FrmTray));
  fake.barWindows.Hide(BarWindow::FrmTray);
  // The box reports positions of its own: 100 on the bar would be item 1, yet item 3 is still
  // current at the end. The strip was hidden first so that its return proves the event arrived.
  fake.barWindows.Mouse(BarWindow::PicIcoon, {MouseAction::Move, 0, 0, 100, 100});
  EXPECT_TRUE(Visible(BarWindow::FrmTray));
  // During an animation moves are ignored; 300 would otherwise select item 1.
  t->bar.Animating = true;
  fake.barWindows.Mouse(BarWindow::FrmTovrek, {MouseAction::Move, 0, 0, 300, 300});
  EXPECT_EQ(t->CurrentItem, 3);
}

TEST_F(Highlight, SplashShowsTheItemsLargeIconAndTheCaption) {
  Put(4, "C:\\App\\tool.exe");
  t->CurrentItem = 4;
  ShowSplash(*t, "Starting tool");
  // 13 characters of 6 pixels plus 1040 twips: 78 + 69 = 147 pixels wide, which centres the window
  // at left (1024 - 147) / 2 = 438 and top 355.
  const int width = 13 * 6 + 1040 / 15;
  EXPECT_EQ(Box(BarWindow::FrmStartLogo), (PixelBox{(1024 - width) / 2, (768 - 58) / 2, width, 58}));
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).text, "Starting tool");
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTovrekLogo).text, "Tovrek");
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblTovrekLogo).box.width, 13 * 6);
  EXPECT_EQ(fake.barWindows.CanvasAt(BarWindow::FrmStartLogo).calls,
            (std::vector<std::string>{"Clear", "Icon large C:\\App\\tool.exe#0 11,11 32x32",
                                      "Edge 0,0," + std::to_string(width) + ",58 9 15", "Refresh"}));
  EXPECT_TRUE(Visible(BarWindow::FrmStartLogo));

  t->bar.BarDragging = true;  // a whole bar on the move shows the program's icon
  ShowSplash(*t, "Bar 1");
  EXPECT_EQ(fake.barWindows.CanvasAt(BarWindow::FrmStartLogo).Only("Icon").back(), "Icon program 11,11 32x32");
  CloseSplash(*t);
  EXPECT_FALSE(Visible(BarWindow::FrmStartLogo));
  // No bar was shown here, so no icons are kept for one, and every icon loaded for the splash must
  // have been released.
  EXPECT_EQ(fake.graphics.LiveIcons(), 0);
}

}  // namespace
}  // namespace tovrek
