/*
 * Checks where the bars stand, which slots they show and what is painted on them, against fake
 * windows and canvases that record their calls. A test fills slots and options first;
 * ControleerAantalItems then counts the items, WaardenForceFocus computes the geometry and
 * Zichtbaar paints, and ShowBar runs the three in that order. Geometry and button intervals are in
 * twips, windows and drawing calls in pixels, 15 twips to the pixel. The last tests cover the
 * choice of an icon and the bar shown for the current item.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "bar/bar_painting.h"
#include "bar/icon_extract.h"
#include "bar_fixture.h"

namespace tovrek {
namespace {

constexpr int kScreenWidthTwips = 1024 * 15;
constexpr int kScreenHeightTwips = 768 * 15;

// Three 32-pixel items at 15 twips per pixel: pitch 660, length 1995 twips.
TEST(BarGeometry, ThreeItemsOnEachOfTheEightPlaces) {
  struct Case {
    int bar;
    double left;
    int top, width, height;
  };
  // L is the length and T the thickness of a bar: 44 pixels x 15 = 660, and three of those plus
  // one closing pixel make 1995.
  const int L = 1995, T = 660, SW = kScreenWidthTwips, SH = kScreenHeightTwips;
  // The places run clockwise from the top left, two to a side. Bars 3, 4, 7 and 8 stand upright,
  // so their width and height change places.
  const Case cases[] = {{1, 0, 0, L, T},       {2, SW - L, 0, L, T},      {3, SW - T, 0, T, L},
                        {4, SW - T, SH - L, T, L}, {5, SW - L, SH - T, L, T}, {6, 0, SH - T, L, T},
                        {7, 0, SH - L, T, L},      {8, 0, 0, T, L}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    BarFixture f;
    const int first = f.t->items.FirstSlot(c.bar);
    for (int k = 0; k < 3; ++k) f.Put(first + k, "C:\\App\\p" + std::to_string(k) + ".exe");
    ControleerAantalItems(*f.t, c.bar);
    WaardenForceFocus(*f.t, c.bar);
    const BarGeometry& g = f.t->geometry;
    EXPECT_EQ(f.t->CurrentBar, c.bar);
    EXPECT_EQ(g.ButtonPitch, 660);
    EXPECT_EQ(g.BarLength, 1995);
    EXPECT_FALSE(g.BarEmpty);
    EXPECT_EQ(g.FirstSlot, first);
    EXPECT_EQ(g.BarRect.Left, c.left);
    EXPECT_EQ(g.BarRect.Top, c.top);
    EXPECT_EQ(g.BarRect.Width, c.width);
    EXPECT_EQ(g.BarRect.Height, c.height);
  }
}

TEST(BarGeometry, GapsAndSpacersChangeTheLength) {
  BarFixture f;
  f.Put(1, "C:\\a.exe");
  f.PutSpacer(2, "C:\\s.ico", 0);
  f.Put(3, "C:\\b.exe");
  // Four pixels of space add 60 twips to each pitch. The space after the last button is taken off
  // again, and the one spacer gives back 10 pixels, or 150 twips.
  f.t->options.PictoRuimte = 4;
  f.t->options.ScheidingRuimte = -10;
  ControleerAantalItems(*f.t, 1);
  WaardenForceFocus(*f.t, 1);
  // 3 x (660 + 60) + 15 - 60 - 1 x 15 x 10
  EXPECT_EQ(f.t->geometry.BarLength, 1965);
}

TEST(BarGeometry, SpacerShrinkIsCappedAtTheIconSize) {
  struct Case {
    int icon, scheiding, shrink;
  };
  // The setting is negative and the shrink positive: -99 with 16 pixel icons is held at 16, while
  // -10 with 32 pixel icons stays 10.
  for (const Case c : {Case{16, -99, 16}, Case{32, -10, 10}, Case{32, 0, 0}, Case{16, -16, 16}}) {
    BarFixture f;
    f.t->options.IcoGrootte = static_cast<uint8_t>(c.icon);
    f.t->options.ScheidingRuimte = static_cast<int16_t>(c.scheiding);
    ComputeBarMetrics(*f.t);
    EXPECT_EQ(f.t->geometry.SpacerShrink, c.shrink) << c.icon << " " << c.scheiding;
  }
}

TEST(BarGeometry, EmptyBarIsNotDrawnButOffersOneButtonWhileDragging) {
  BarFixture f;
  ControleerAantalItems(*f.t, 3);
  WaardenForceFocus(*f.t, 3);
  EXPECT_TRUE(f.t->geometry.BarEmpty);
  Zichtbaar(*f.t);
  // Even a Clear would fail this: an empty bar must not touch the canvas.
  EXPECT_TRUE(f.BarCanvas().calls.empty());
  EXPECT_FALSE(f.Visible(BarWindow::FrmTovrek));

  // Either flag alone is enough to offer the drop place, and the bar still counts as empty. Bar 3
  // is upright, so the 660 + 15 twips show up as its height.
  for (int how = 0; how < 2; ++how) {
    BarFixture g;
    (how == 0 ? g.t->bar.Dragging : g.t->bar.CtrlDragHeld) = true;
    ControleerAantalItems(*g.t, 3);
    WaardenForceFocus(*g.t, 3);
    EXPECT_TRUE(g.t->geometry.BarEmpty);
    EXPECT_EQ(g.t->geometry.n, 1);
    EXPECT_EQ(g.t->geometry.BarLength, 660 + 15);
    EXPECT_EQ(g.t->geometry.BarRect.Height, 675);
  }
}

// Slots 3 and 7 of bar 1 are empty.
class SlotMapWithGaps : public ::testing::Test, public BarFixture {
 public:
  SlotMapWithGaps() {
    for (int s : {1, 2, 4, 5, 6, 8, 9, 10}) Put(s, "C:\\App\\" + std::to_string(s) + ".exe");
  }
  // The x of each drawn icon, by program.
  std::vector<std::string> IconLines() { return BarCanvas().Only("Icon"); }
};

TEST_F(SlotMapWithGaps, ListsTheNonEmptySlotsAndDrawsThemWithoutGaps) {
  ShowBar(1);
  std::vector<int> map;
  // The map lives in the items but is indexed by position: the entry at position 3 holds slot 4,
  // because slot 3 is empty.
  for (int s = 1; s <= 8; ++s) map.push_back(t->items[s].SlotMap);
  EXPECT_EQ(map, (std::vector<int>{1, 2, 4, 5, 6, 8, 9, 10}));
  const auto icons = IconLines();
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[2], "Icon large C:\\App\\4.exe#0 95,6 32x32");  // third button, at 2 x 44 + 7
  EXPECT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 8 * 44 + 1, 44}));
}

TEST_F(SlotMapWithGaps, SlotModeKeepsBlankPositionsAndLeavesTheMapAlone) {
  // A marker that is no slot of this bar, so any rewrite of the map shows.
  t->items[1].SlotMap = 77;
  t->bar.SlotMode = slot_mode::Dialog;
  // Set by hand because ControleerAantalItems is not called here; all the slots of the bar are
  // laid out, empty ones included.
  t->geometry.n = t->items.Max();
  WaardenForceFocus(*t, 1);
  // Zichtbaar paints only a bar that is not yet shown.
  t->bar.BarShown = false;
  Zichtbaar(*t);
  EXPECT_EQ(t->items[1].SlotMap, 77);
  const auto icons = IconLines();
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[2], "Icon large C:\\App\\4.exe#0 139,6 32x32");  // fourth position, at 3 x 44 + 7
  // Position 3 starts after two full buttons, at 1335 twips, although nothing is drawn there.
  EXPECT_EQ(t->items.ButtonStart[3], 2 * 44 * 15 + 15);  // the blank slot keeps its interval
}

// Where the first and the last of three items sit, against the corner the
// bar is anchored at: on bars 1, 3, 5 and 7 the first item is at the corner,
// on 2, 4, 6 and 8 the last one is.
TEST(BarOrder, ItemsRunClockwiseRoundTheScreen) {
  struct Corner {
    int x, y;
  };
  // Indexed by bar number, so the first element is unused. Neighbouring bars such as 2 and 3 share
  // a corner: one ends where the next begins.
  const Corner corners[9] = {{}, {0, 0}, {1024, 0}, {1024, 0}, {1024, 768}, {1024, 768}, {0, 768}, {0, 768}, {0, 0}};
  for (int bar = 1; bar <= 8; ++bar) {
    SCOPED_TRACE(bar);
    BarFixture f;
    const int first = f.t->items.FirstSlot(bar);
    f.Put(first, "C:\\First.exe");
    f.Put(first + 1, "C:\\Middle.exe");
    f.Put(first + 2, "C:\\Last.exe");
    f.ShowBar(bar);
    const PixelBox window = f.Box(BarWindow::FrmTovrek);
    // Distance along x plus y from the centre of a drawn icon to the bar's corner, in screen
    // pixels. It is read back from the recorded drawing call, and is -1 when the icon was not
    // drawn.
    auto distance = [&](const std::string& name) {
      for (const std::string& line : f.BarCanvas().Only("Icon large C:\\" + name + "#0")) {
        int x = 0, y = 0;
        // The line ends in "x,y 32x32", so the position starts after the last space but one; this
        // works whatever the file name holds.
        std::istringstream in(line.substr(line.rfind(' ', line.rfind(' ') - 1) + 1));
        char comma = 0;
        in >> x >> comma >> y;
        // Half of a 32 pixel icon is added to reach its centre, and the window's corner turns
        // canvas positions into screen positions.
        const int cx = window.left + x + 16, cy = window.top + y + 16;
        return std::abs(cx - corners[bar].x) + std::abs(cy - corners[bar].y);
      }
      return -1;
    };
    const int firstDistance = distance("First.exe");
    const int lastDistance = distance("Last.exe");
    // Without these checks the -1 for a missing icon would pass as the nearer of the two.
    ASSERT_GT(firstDistance, 0);
    ASSERT_GT(lastDistance, 0);
    if (bar % 2 == 1)
      EXPECT_LT(firstDistance, lastDistance);
    else
      EXPECT_GT(firstDistance, lastDistance);
  }
}

// Bar 1: an item, a spacer 10 pixels shorter, an item whose program is gone.
class SpacerAndMissingProgram : public ::testing::Test, public BarFixture {
 public:
  SpacerAndMissingProgram() {
    Put(1, "C:\\App\\a.exe");
    PutSpacer(2, "C:\\Icons\\spacer.ico", 3);
    Put(3, "C:\\Gone\\b.exe", false);
    t->options.ScheidingRuimte = -10;
    t->options.Knopkader = edge::Raised;
    t->options.Balkkader = edge::Bump;
  }
};

TEST_F(SpacerAndMissingProgram, DrawsIconsAndFramesWhereTheyBelong) {
  ShowBar(1);
  // Three buttons of 44 pixels and the closing one make 133, less the spacer's 10.
  EXPECT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 123, 44}));
  // The whole list is compared, so order and number count too. The third button starts at 2 x 44 -
  // 10 = 78, which puts its frame at 83; its missing program leaves the frame without an icon.
  EXPECT_EQ(BarCanvas().calls, (std::vector<std::string>{
                                   "Clear",
                                   "Edge 0,0,123,44 9 15",  // round the whole bar
                                   "Icon large C:\\App\\a.exe#0 7,6 32x32",
                                   "Edge 5,4,41,40 5 15",
                                   "Icon large C:\\Icons\\spacer.ico#3 51,6 32x32",  // a spacer has no frame
                                   "Edge 83,4,119,40 5 15",  // no icon, moved back by the spacer's 10 pixels
                                   "Refresh",                // once, for the whole bar
                               }));
  EXPECT_EQ(fake.graphics.LiveIcons(), 2);  // kept for the next show
  const auto& start = t->items.ButtonStart;
  const auto& end = t->items.ButtonEnd;
  // Intervals start one pixel into the button. A full one is 548 twips long and the spacer's 383,
  // which is 165 shorter: its 10 pixels and one more.
  EXPECT_EQ(start[1], 15);
  EXPECT_EQ(end[1], 563);
  EXPECT_EQ(start[2], 675);
  EXPECT_EQ(end[2], 675 + 383);
  EXPECT_EQ(start[3], 78 * 15 + 15);
  EXPECT_EQ(end[3], 78 * 15 + 15 + 548);
  EXPECT_TRUE(Visible(BarWindow::FrmTovrek));
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));
}

TEST_F(SpacerAndMissingProgram, ScaledSpacerIconOnABackwardBar) {
  // The same three items on bar 5, which runs from right to left.
  for (int s = 1; s <= 3; ++s) t->items.CopyItem(s, 40 + s);
  // The originals must go, or bar 1 would hold the same items; the recount then brings the bars'
  // counts in line with the move.
  for (int s = 1; s <= 3; ++s) t->items.ClearItem(s);
  t->items.RecountBars();
  t->options.Schaal = 1;
  ShowBar(5);
  const auto icons = BarCanvas().Only("Icon");
  ASSERT_EQ(icons.size(), 2u);
  // The first item is at 2 x 44 - 10 + 7 = 85, where the last one would be on a forward bar.
  EXPECT_EQ(icons[0], "Icon large C:\\App\\a.exe#0 85,6 32x32");  // first item at the right end
  // 383 twips long: 25 - 3 = 22 pixels wide, one pixel nearer the low edge.
  EXPECT_EQ(icons[1], "Icon large C:\\Icons\\spacer.ico#3 40,6 22x32");
  // On a backward bar the shortened interval keeps its end and moves its start.
  EXPECT_EQ(t->items.ButtonStart[42], t->items.ButtonEnd[42] - 383);
  EXPECT_EQ(BarCanvas().Only("Edge 5,4"), (std::vector<std::string>{"Edge 5,4,41,40 5 15"}));  // last item at 0
}

TEST(BarPainting, BarPictureTiledOrStretchedAndTheBoxPicture) {
  for (int tile = 0; tile <= 1; ++tile) {
    BarFixture f;
    for (int s = 1; s <= 3; ++s) f.Put(s, "C:\\p" + std::to_string(s) + ".exe");
    f.fake.graphics.pictures["C:\\bar.bmp"] = {50, 30};
    f.fake.graphics.pictures["C:\\box.bmp"] = {40, 40};
    f.t->options.BalkBitmap[1] = "C:\\bar.bmp";
    f.t->options.KnopBitmap[1] = "C:\\box.bmp";
    f.t->options.Tile[1] = static_cast<uint8_t>(tile);
    f.ShowBar(1);
    const auto pictures = f.BarCanvas().Only("Picture");
    if (tile == 1) {
      // 133 x 44 pixels: columns 0..3, rows 0..2
      ASSERT_EQ(pictures.size(), 12u);
      // The offsets go in steps of the picture's 50 x 30 pixels and run past the 133 x 44 bar, so
      // its right and low edges are covered too.
      EXPECT_EQ(pictures.front(), "Picture C:\\bar.bmp 0,0");
      EXPECT_EQ(pictures.back(), "Picture C:\\bar.bmp 150,60");
    } else {
      EXPECT_EQ(pictures, (std::vector<std::string>{"PictureStretched C:\\bar.bmp 0,0 133x44"}));
    }
    // The box takes its picture as a background, whichever way the bar's own picture is painted.
    EXPECT_EQ(f.BoxCanvas().Only("Background"), (std::vector<std::string>{"Background C:\\box.bmp"}));
    EXPECT_TRUE(f.BoxCanvas().HasBackground());
  }
}

TEST(BarPainting, AFreshShowHidesTheBoxAndTheInsertionLineFirst) {
  BarFixture f;
  f.Put(1, "C:\\a.exe");
  // Both are left visible as if from an earlier show, so the test sees them being hidden.
  f.fake.barWindows.At(BarWindow::PicIcoon).visible = true;
  f.fake.barWindows.At(BarWindow::LijnBalk).visible = true;
  f.ShowBar(1);
  EXPECT_FALSE(f.Visible(BarWindow::PicIcoon));
  EXPECT_FALSE(f.Visible(BarWindow::LijnBalk));
  // A second call while the bar stands paints nothing more.
  const size_t calls = f.BarCanvas().calls.size();
  f.ShowBar(1);
  EXPECT_EQ(f.BarCanvas().calls.size(), calls);
}

// A program, library or icon file shows its own first icon, as the
// editor's preview does; the shell's icon only when the file has none, and
// for documents.
TEST(IconChoice, LargeFromNineteenPixelsPlaylistsSharedOwnIconsFirst) {
  BarFixture f;
  f.fake.PutFile("C:\\doc.txt", "");
  for (const char* file : {"C:\\app.exe", "C:\\App.SCR", "C:\\empty.exe"}) f.fake.PutFile(file, "MZ");
  f.fake.graphics.noOwnIcon.insert("C:\\empty.exe");
  struct Case {
    const char* file;
    bool fromIconFile;
    int size;
    const char* drawn;  // nullptr: no icon
  };
  // The calls all ask for icon 2, but only a file named as an icon source uses it; a program shown
  // for itself gives its icon 0. The sizes 18 and 19 lie on either side of the change from small
  // to large.
  const Case cases[] = {
      {"C:\\doc.txt", false, 19, "file large C:\\doc.txt"},
      {"C:\\doc.txt", false, 18, "file small C:\\doc.txt"},
      {"C:\\icons.dll", true, 19, "large C:\\icons.dll#2"},
      {"C:\\icons.dll", true, 18, "small C:\\icons.dll#2"},
      {"C:\\Music\\List.QPL", true, 32, "playlist"},
      {"C:\\missing.exe", false, 32, nullptr},
      {"C:\\app.exe", false, 32, "large C:\\app.exe#0"},
      {"C:\\App.SCR", false, 16, "small C:\\App.SCR#0"},
      {"C:\\empty.exe", false, 32, "file large C:\\empty.exe"},
      {"C:\\COM1", false, 32, nullptr},  // a device is never opened for its icon
      {"C:\\aux.ico", true, 32, nullptr},
  };
  // The file exists in the fake, so it is turned down for its device name and not for being
  // absent.
  f.fake.PutFile("C:\\COM1", "");
  for (const Case& c : cases) {
    const ChosenIcon icon = ChooseIcon(*f.t, c.file, 2, c.fromIconFile, BarIconRequest(*f.t, c.size));
    if (!c.drawn) {
      EXPECT_FALSE(icon) << c.file;
      continue;
    }
    ASSERT_TRUE(icon) << c.file;
    EXPECT_EQ(dynamic_cast<const FakeIcon*>(icon.Get())->name, c.drawn);
  }
  // Each icon is released when its pass of the loop ends, and the playlist's shared one is not
  // counted among the live ones.
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 0);
  for (const std::string& request : f.fake.graphics.requests) {
    EXPECT_EQ(request.find("COM1"), std::string::npos);
    EXPECT_EQ(request.find("aux"), std::string::npos);
  }
  // A picture-box drawing of a playlist leaves the shared icon in place.
  f.t->items[5].Icoon = "C:\\Music\\List.qpl";
  FakeCanvas box;
  MnuExtract(*f.t, "C:\\Music\\List.qpl", box, 0, 2, 2, 32, 5);
  EXPECT_EQ(box.calls, (std::vector<std::string>{"Clear", "Icon playlist 2,2 32x32", "Refresh"}));
  FakeCanvas blank;
  MnuExtract(*f.t, "   ", blank, 0, 2, 2, 32, 5);
  // A name of only spaces clears the box and stops there, without a refresh.
  EXPECT_EQ(blank.calls, (std::vector<std::string>{"Clear"}));
}

TEST(ShowItemInBar, RedrawsOnAnotherBarAndOnlyMovesTheHighlightOnTheSame) {
  BarFixture f;
  // Slots 11 to 20 belong to bar 2, so item 12 selects that bar and item 14 is its fourth
  // position.
  for (int s : {11, 12, 14}) f.Put(s, "C:\\p" + std::to_string(s) + ".exe");
  f.t->bar.SlotMode = slot_mode::Dialog;
  f.t->geometry.ShownByItemDialog = 20;
  f.t->CurrentItem = 12;
  ShowItemInBar(*f.t);
  EXPECT_EQ(f.t->CurrentBar, 2);
  EXPECT_EQ(f.t->geometry.n, 10);
  EXPECT_EQ(f.BarCanvas().Only("Clear").size(), 1u);
  // In slot mode the bar is as long as its ten slots, though only three are filled.
  EXPECT_EQ(f.Box(BarWindow::FrmTovrek).width, 10 * 44 + 1);  // every slot in place
  f.t->CurrentItem = 14;
  ShowItemInBar(*f.t);
  EXPECT_EQ(f.BarCanvas().Only("Clear").size(), 1u);  // no second paint
  EXPECT_EQ(f.t->bar.HoverPosition, 4);
  // The sum is 2057 twips, or 137 whole pixels. The icon of that position is at 3 x 44 + 7 = 139,
  // so the box starts 2 pixels before it.
  EXPECT_EQ(f.Box(BarWindow::PicIcoon).left, (3 * 44 * 15 + 15 + 10 + 45 + 7) / 15);
  EXPECT_TRUE(f.Visible(BarWindow::PicIcoon));

  f.t->bar.SlotMode = slot_mode::Off;
  // With the slot mode off, a preview paints the bar once more and must leave the mode off
  // afterwards.
  PreviewBar(*f.t);
  EXPECT_EQ(f.t->bar.SlotMode, slot_mode::Off);
  EXPECT_EQ(f.BarCanvas().Only("Clear").size(), 2u);
}

}  // namespace
}  // namespace tovrek
