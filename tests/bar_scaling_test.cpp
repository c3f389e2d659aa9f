// The bars, their highlight and their menus at the DPI of the bars'
// monitor: stored sizes are pixels at 96 DPI, drawn scaled, with icons made
// at the size drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/build_popup.h"
#include "bar/bar_scale.h"
#include "bar/drop_marker.h"
#include "bar/highlight.h"
#include "bar/splash.h"
#include "bar_fixture.h"
#include "store/start_data.h"
#include "widgets/popup_menu.h"

namespace tovrek {
namespace {

class ScaledBar : public BarFixture {
 public:
  // The screen's twips per pixel follow its DPI, as the system reports them.
  void AtDpi(int dpi) {
    t->core.TwipsPerPixel = 1440 / dpi;
    fake.screenDpi.dpi = dpi;
    BarsDpiChanged(*t);
  }
  // Three items with icon files on bar 1, shown.
  void ShowThree() {
    for (int k = 1; k <= 3; ++k) {
      Item& item = Put(k, "C:\\App\\p" + std::to_string(k) + ".exe");
      item.Icoon = "C:\\Icons\\i" + std::to_string(k) + ".ico";
    }
    ShowBar(1);
  }
  std::string LastMove(const std::string& window) const {
    std::string last;
    for (const auto& c : fake.log.calls)
      if (c.rfind("Move " + window + " ", 0) == 0) last = c;
    return last;
  }
};

class Scaled : public ::testing::Test, public ScaledBar {};

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_F(Scaled, ButtonsIconsAndSpacingFollowTheDpi) {
  struct Case {
    int dpi, icon, gap;
    int pitch, length;  // pixels: a button, and the bar of three
    int drawn, x;       // the icons' size and the first one's place along the bar
    const char* made;   // how the first icon was asked for
  } cases[] = {
      {96, 32, 0, 44, 133, 32, 7, "large C:\\Icons\\i1.ico#0"},
      {96, 16, 4, 28, 93, 16, 7, "small C:\\Icons\\i1.ico#0"},
      {120, 32, 0, 56, 169, 40, 9, "40 C:\\Icons\\i1.ico#0"},   // 125 %
      {144, 32, 0, 66, 200, 48, 11, "48 C:\\Icons\\i1.ico#0"},  // 150 %: 1.5 x 44, and 2 closing pixels
      {144, 16, 4, 42, 140, 24, 11, "24 C:\\Icons\\i1.ico#0"},
      {144, 48, -3, 90, 262, 72, 11, "72 C:\\Icons\\i1.ico#0"},  // a gap of -4.5 pixels is -5
      {192, 32, 2, 88, 274, 64, 14, "64 C:\\Icons\\i1.ico#0"},  // 200 %, at 7 twips a pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, icon " << c.icon << ", gap " << c.gap);
    ScaledBar f;
    f.t->options.IcoGrootte = static_cast<uint8_t>(c.icon);
    f.t->options.PictoRuimte = static_cast<int16_t>(c.gap);
    f.AtDpi(c.dpi);
    f.ShowThree();
    EXPECT_EQ(f.Box(BarWindow::FrmTovrek), (PixelBox{0, 0, c.length, c.pitch}));
    const auto icons = f.BarCanvas().Only("Icon");
    ASSERT_EQ(icons.size(), 3u);
    const std::string size = std::to_string(c.drawn) + "x" + std::to_string(c.drawn);
    const int inset = (c.pitch - c.drawn) / 2;
    EXPECT_EQ(icons[0], "Icon " + std::string(c.made) + " " + std::to_string(c.x) + "," + std::to_string(inset) +
                            " " + size);
    const int second = c.x + c.pitch + ScaledPixels(c.gap, c.dpi);
    EXPECT_NE(icons[1].find(" " + std::to_string(second) + "," + std::to_string(inset) + " " + size),
              std::string::npos)
        << icons[1];
  }
}

TEST_F(Scaled, TheHighlightBoxCoversTheFrameAndTheStripFollows) {
  struct Case {
    int dpi;
    PixelBox box;
    const char* icon;
    const char* frame;
    const char* strip;
  } cases[] = {
      {96, {5, 4, 36, 36}, " 2,2 32x32", "Edge 0,0,36,36 5 15", "Move FrmTray 5,44 78x20"},
      // The box lies on the button's frame at (8, 6), 54 pixels square.
      {144, {8, 6, 54, 54}, " 3,3 48x48", "Edge 0,0,54,54 5 15", "Move FrmTray 8,66 117x30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ScaledBar f;
    f.AtDpi(c.dpi);
    f.t->options.Markeerkader = 5;
    f.Put(1, "C:\\a");
    f.ShowBar(1);
    f.BarCanvas().calls.clear();
    MarkeerKnop(*f.t, 300, 300, MarkeerActie::Draw);
    EXPECT_EQ(f.t->CurrentItem, 1);
    EXPECT_EQ(f.Box(BarWindow::PicIcoon), c.box);
    // The shell's icon of the file, drawn at the scaled size.
    const auto drawn = f.BoxCanvas().Only("Icon");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(EndsWith(drawn[0], c.icon)) << drawn[0];
    EXPECT_EQ(f.BoxCanvas().Only("Edge"), (std::vector<std::string>{c.frame}));
    EXPECT_EQ(f.LastMove("FrmTray"), c.strip);
  }
}

TEST_F(Scaled, AChangeOfScalingRedrawsTheBarOnShowAtTheNewSize) {
  ShowThree();
  ASSERT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 133, 44}));
  MarkeerKnop(*t, 300, 300, MarkeerActie::Draw);
  ASSERT_TRUE(Visible(BarWindow::FrmTray));
  BarCanvas().calls.clear();
  fake.graphics.requests.clear();

  // WM_DPICHANGED: the screen's twips per pixel stay what the system said at
  // start, the monitor now draws at 144 DPI.
  fake.screenDpi.dpi = 144;
  BarsDpiChanged(*t);
  EXPECT_EQ(fake.barWindows.drawingDpi, 144);
  EXPECT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 200, 66}));
  EXPECT_EQ(BarCanvas().Only("Icon 48 C:\\Icons\\i1.ico#0"),
            (std::vector<std::string>{"Icon 48 C:\\Icons\\i1.ico#0 11,9 48x48"}));
  EXPECT_EQ(fake.graphics.requests.front(), "ExtractIconSized C:\\Icons\\i1.ico#0 48");
  // The old highlight was drawn at the old size: it waits for the pointer.
  EXPECT_FALSE(Visible(BarWindow::PicIcoon));
  EXPECT_FALSE(Visible(BarWindow::FrmTray));
  EXPECT_EQ(fake.graphics.LiveIcons(), 3);  // the 32-pixel icons went

  // Asked again with nothing changed: nothing is drawn.
  BarCanvas().calls.clear();
  BarsDpiChanged(*t);
  EXPECT_TRUE(BarCanvas().calls.empty());
}

TEST_F(Scaled, TheSettingsAreReadAtTheDpiOfTheBarsMonitor) {
  fake.screenDpi.dpi = 144;
  LeesStartGegevens(*t);
  EXPECT_EQ(t->geometry.Dpi, 144);
  EXPECT_EQ(t->geometry.ButtonPitch, 66 * 15);  // 32-pixel icons, 15 twips a pixel
  EXPECT_EQ(fake.barWindows.drawingDpi, 144);
  EXPECT_GT(fake.screenDpi.asked, 0);
}

TEST_F(Scaled, AHiddenBarTakesTheNewSizeAtItsNextShow) {
  for (int k = 1; k <= 3; ++k) Put(k, "C:\\App\\p" + std::to_string(k) + ".exe");
  AtDpi(120);
  EXPECT_FALSE(Visible(BarWindow::FrmTovrek));
  EXPECT_TRUE(BarCanvas().calls.empty());
  ShowBar(1);
  EXPECT_EQ(Box(BarWindow::FrmTovrek), (PixelBox{0, 0, 169, 56}));
}

TEST_F(Scaled, TheInsertionLineLiesBetweenTheScaledButtons) {
  struct Case {
    int dpi, x;  // the pointer over the second button, in pixels
    const char* line;
  } cases[] = {
      {96, 66, "Move LijnBalk 44,4 2x36"},   // where the first button ends, the frames' height
      {144, 99, "Move LijnBalk 66,6 3x54"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ScaledBar f;
    f.AtDpi(c.dpi);
    f.ShowThree();
    const int tpp = f.t->core.TwipsPerPixel;
    ShowDropMarker(*f.t, c.x * tpp, 20 * tpp);
    EXPECT_EQ(f.t->drop.InsertSide, insert_side::BeforeButton);
    EXPECT_EQ(f.LastMove("LijnBalk"), c.line);
  }
}

TEST_F(Scaled, TheSplashAndItsIconAreScaled) {
  AtDpi(144);
  Put(4, "C:\\App\\tool.exe");
  t->CurrentItem = 4;
  ShowSplash(*t, "Starting tool");
  // 13 characters of 9 pixels and 1040 twips at 144 DPI beside them; 58
  // pixels at 96 DPI are 87.
  const int width = 13 * 9 + 104;
  EXPECT_EQ(Box(BarWindow::FrmStartLogo), (PixelBox{(1024 - width) / 2, (768 - 87) / 2, width, 87}));
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).box, (PixelBox{78, 14, 13 * 9, 27}));
  EXPECT_EQ(fake.barWindows.CanvasAt(BarWindow::FrmStartLogo).Only("Icon"),
            (std::vector<std::string>{"Icon 48 C:\\App\\tool.exe#0 16,16 48x48"}));
}

TEST_F(Scaled, PopupEntriesAndTheirIconsAreDrawnAtTheDpi) {
  // The fake's menu font is 16 pixels high at 96 DPI and scales with it.
  struct Case {
    int dpi, iconSize;
    int entry, separator, icon;
  } cases[] = {
      {96, 16, 19, 6, 16},
      {144, 16, 29, 9, 24},  // 1.5 x 19 is 28.5: the icon's 24 and 5 pixels
      {144, 32, 53, 9, 48},
      {192, 16, 38, 12, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, icons " << c.iconSize);
    FakePlatform platform;
    MenuIconList icons(c.iconSize);
    icons.AddShared(platform.graphics.ProgramIcon());
    cPopupMenu cP(platform.menus, platform.input, platform.clock);
    cP.ImageList = &icons;
    cP.look.iconSize = c.iconSize;
    cP.look.dpi = c.dpi;
    platform.menus.SetDrawingDpi(c.dpi);
    const int entry = cP.AddItem("Entry", "", 0, 0, 0);
    const int line = cP.AddItem("-");
    int width = 0, height = 0;
    cP.MeasureEntry(entry, platform.menus.painter, width, height);
    EXPECT_EQ(height, c.entry);
    cP.MeasureEntry(line, platform.menus.painter, width, height);
    EXPECT_EQ(height, c.separator);
    cP.DrawEntry(entry, MenuDrawState{0, PixelRect{0, 0, 200, c.entry}, false, false}, platform.menus.painter);
    const std::string want = "Icon " + std::to_string(c.icon);
    bool found = false;
    for (const std::string& d : platform.menus.painter.drawn) found = found || d.rfind(want, 0) == 0;
    EXPECT_TRUE(found) << want;
  }
}

TEST_F(Scaled, AFolderMenuAsksForItsProgramsIconsAtTheDrawnSize) {
  AtDpi(144);
  fake.PutFile("C:\\Docs\\beta.exe", "");
  fake.PutFile("C:\\Docs\\Alpha.txt", "x");
  Put(1, "C:\\Docs");
  t->CurrentItem = 1;
  t->CurrentBar = 1;
  BuildPopup(*t, popup_kind::Folder);
  EXPECT_EQ(fake.menus.painter.dpi, 144);
  EXPECT_EQ(t->popup.cP->look.dpi, 144);
  const auto& asked = fake.graphics.requests;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "ExtractIconSized C:\\Docs\\beta.exe#0 24"), asked.end());
}

}  // namespace
}  // namespace tovrek
