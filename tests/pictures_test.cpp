/*
 * Runs the picture chooser against faked files, graphics, registry and desktop, with a script in
 * the user's place. Choose registers the script under the browser form's name and then calls
 * ChoosePicture, so expectations inside the script see the chooser open and those after it see
 * what was kept. Tests that loop over cases reuse one fixture: options, files and desktop values
 * left by one run are the next run's start, so the order of the runs matters. The wallpaper tests
 * also follow two files, the preview shown while choosing and the bitmap that stays after OK.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bmp_bytes.h"
#include "browser_fixture.h"
#include "core/text_helpers.h"
#include "desktop/pictures.h"
#include "desktop/wallpaper.h"
#include "store/options_file.h"

namespace tovrek {
namespace {

// The bitmap the desktop is left on after OK; None deletes it.
constexpr const char* kBmp = "C:\\Tovrek\\Guest (Tovrek)\\Tvk-Wallpaper.bmp";
// Previews go to a file of their own, so that Cancel can return to a kBmp that was not
// overwritten.
constexpr const char* kPreview = "C:\\Tovrek\\Guest (Tovrek)\\_Tvk-Wallpaper.tmp";

class Pictures : public ::testing::Test, public BrowserFixture {
 public:
  Pictures() {
    // broken.gif gets a file here but no picture size below: it exists, yet cannot be shown.
    for (const char* f : {"sky.bmp", "sea.jpg", "arrow.cur", "broken.gif", "tool.exe"})
      fake.PutFile(std::string("C:\\Pics\\") + f, std::string("picture ") + f);
    // Replaces the text from the loop above with bitmap bytes, the same ones the wallpaper test
    // puts in kBmp.
    fake.PutFile("C:\\Pics\\sky.bmp", BmpBytes(2, 2, 's'));
    for (const char* f : {"sky.bmp", "sea.jpg", "arrow.cur"})
      fake.graphics.pictures[std::string("C:\\Pics\\") + f] = {16, 16};
    // The cursor test looks for this reference on the screen and then among the destroyed cursors.
    fake.windows.cursorFiles["C:\\Pics\\arrow.cur"] = 77;
    // Four icons make index 2, picked in the spacer icon case, a valid choice.
    fake.graphics.iconCounts["C:\\Pics\\tool.exe"] = 4;
    t->items.Init(10);
    SaveOptions(*t);  // an options file to go back to
  }

  // Runs the chooser; `act` is what the user does in the browser.
  void Choose(int kind, std::function<void(FrmBladeren&)> act) {
    // The key is the form's name, so a later Choose in the same test replaces the script, and the
    // cast relies on this name belonging to FrmBladeren.
    fake.forms.scripts["FrmBladeren"] = [act](Form& form) { act(static_cast<FrmBladeren&>(form)); };
    ChoosePicture(*t, kind);
  }
  std::string Desktop(const std::string& name) { return fake.registry.ReadText(kDesktopKey, name); }
  // Fills the fake's map directly, so the key must be built as the registry key, a bar and the
  // value name for Desktop to find it.
  void SetDesktop(const std::string& name, const std::string& v) {
    fake.registry.texts[std::string(kDesktopKey) + "|" + name] = v;
  }
};

// One browser form serves each kind in the table, with other controls showing. In the table,
// combos covers the first CmbKnopkader and the scroll arrows, tile covers ChkTile and the second
// CmbKnopkader, and layouts needs both OptLayout and the frame around it.
TEST_F(Pictures, SetUpPerKind) {
  struct Case {
    int kind;
    int16_t caption;
    int pictureKind;
    const char* okTag;
    bool combos, tile, layouts, noneEnabled;
    const char* pattern;
  } cases[] = {
      {kBarPicture, 304, 1, "1", true, true, false, false, "*.cur;*.ico;*.emf;*.wmf;*.jpg;*.dib;*.bmp;*.gif"},
      {kHighlightPicture, 305, 2, "1", true, false, false, false, "*.cur;*.ico;*.emf;*.wmf;*.jpg;*.dib;*.bmp;*.gif"},
      {kPopupPicture, 320, -1, "1", false, false, false, false, "*.cur;*.ico;*.emf;*.wmf;*.jpg;*.dib;*.bmp;*.gif"},
      {kSpacerIcon, 306, 3, "4", false, false, false, true, "*.exe;*.ocx;*.ico;*.dll;*.bmp;*.cpl;*.icl"},
      {kMouseCursor, 310, 4, "1", false, false, false, true, "*.cur;*.ico;*.ani"},
      {kWallpaper, 321, 5, "7", false, false, true, true, "*.bmp;*.jpg;*.gif"},
  };
  for (const Case& c : cases) {
    Choose(c.kind, [&](FrmBladeren& b) {
      EXPECT_EQ(b.caption, t->Text(c.caption)) << c.kind;
      EXPECT_EQ(t->pictures.PictureKind, c.pictureKind) << c.kind;
      EXPECT_EQ(b.okTag, c.okTag) << c.kind;
      EXPECT_EQ(b.formTag, "1") << c.kind;
      EXPECT_EQ(b("CmbKnopkader", 0).visible, c.combos) << c.kind;
      EXPECT_EQ(b("CmdScrol", 1).visible, c.combos) << c.kind;
      EXPECT_EQ(b("ChkTile").visible, c.tile) << c.kind;
      EXPECT_EQ(b("CmbKnopkader", 1).visible, c.tile) << c.kind;
      EXPECT_EQ(b("OptLayout", 2).visible && b("FraLayout").visible, c.layouts) << c.kind;
      EXPECT_TRUE(b("CmdGeenAchtergrond").visible) << c.kind;
      EXPECT_EQ(b("CmdGeenAchtergrond").enabled, c.noneEnabled) << c.kind;
      EXPECT_EQ(b.pattern, c.pattern) << c.kind;
      // The main bar window is disabled while the browser is open and must be enabled again
      // afterwards, or the user could not reach the bars.
      EXPECT_EQ(fake.windows.disabled.count(fake.barWindows.Ref(BarWindow::FrmTovrek)), 1u) << c.kind;
      b.QueryClose();
    });
    EXPECT_EQ(t->pictures.PictureKind, 0);
    EXPECT_TRUE(fake.windows.disabled.empty()) << c.kind;
  }
  // With this flag the spacer icon chooser takes caption 314 instead of 306. The script ends
  // without pressing a button, and that counts as cancelled.
  t->pictures.SpacerForItem = true;
  Choose(kSpacerIcon, [&](FrmBladeren& b) { EXPECT_EQ(b.caption, t->Text(314)); });
  EXPECT_TRUE(t->pictures.PictureCancelled);
}

// OK, Cancel and None per kind, after a click on a file.
TEST_F(Pictures, WhatEachEndKeeps) {
  // Each setting is read back as one string; the spacer icon joins path and index, so icon 2 of
  // tool.exe reads as its path followed by /2.
  struct Case {
    int kind;
    const char* file;
    std::function<std::string(Tovrek&)> setting;
    const char* ok;
  } cases[] = {
      {kBarPicture, "sky.bmp", [](Tovrek& p) { return p.options.BalkBitmap[1]; }, "C:\\Pics\\sky.bmp"},
      {kHighlightPicture, "sea.jpg", [](Tovrek& p) { return p.options.KnopBitmap[1]; }, "C:\\Pics\\sea.jpg"},
      {kPopupPicture, "sky.bmp", [](Tovrek& p) { return p.options.Popup; }, "C:\\Pics\\sky.bmp"},
      {kMouseCursor, "arrow.cur", [](Tovrek& p) { return p.options.Muiswijzer; }, "C:\\Pics\\arrow.cur"},
      {kSpacerIcon, "tool.exe",
       [](Tovrek& p) { return p.options.SpatieIcoon + "/" + std::to_string(p.options.SpatieIcoonIndex); },
       "C:\\Pics\\tool.exe/2"},
  };
  for (const Case& c : cases) {
    // Cancel comes first, while the setting is still empty, because it is expected to leave it
    // empty. OK then stores a value, which gives None something to clear.
    for (const char* end : {"Cancel", "OK", "None"}) {
      Choose(c.kind, [&](FrmBladeren& b) {
        b.LocateFile(std::string("C:\\Pics\\") + c.file);
        ClickFile(b, c.file);
        // Changing value does not count as the user's scroll by itself, so the change handler is
        // called by hand.
        if (c.kind == kSpacerIcon) {
          b("HScrollScrollen").value = 2;
          b("HScrollScrollen").onChange();
        }
        if (std::string(end) == "OK") Press(b, "CmdOK");
        if (std::string(end) == "Cancel") Press(b, "CmdAnnuleer");
        if (std::string(end) == "None") {
          Press(b, "CmdGeenAchtergrond");
          if (!b.IsUnloaded()) Press(b, "CmdOK");  // bar pictures: None clears, the browser stays
        }
      });
      const std::string kept = c.setting(*t);
      // Without OK the setting must be empty; for the spacer icon that is an empty path joined to
      // index 0, hence /0.
      const std::string expected = std::string(end) == "OK" ? c.ok : c.kind == kSpacerIcon ? "/0" : "";
      // Cancel of the spacer icon is judged by the flag and not by the options.
      if (c.kind == kSpacerIcon && std::string(end) == "Cancel") {
        EXPECT_TRUE(t->pictures.PictureCancelled);
      } else {
        EXPECT_EQ(kept, expected) << c.kind << " " << end;
      }
    }
  }
}

TEST_F(Pictures, ABrokenPictureIsReportedAndNotTaken) {
  t->options.BalkBitmap[1] = "C:\\Pics\\sky.bmp";
  // Written to the file as well as to memory, so that sky.bmp is found whichever of the two the
  // chooser goes back to.
  SaveOptions(*t);
  Choose(kBarPicture, [&](FrmBladeren& b) {
    EXPECT_EQ(b.SelectedFile(), "sky.bmp");
    ClickFile(b, "broken.gif");
    EXPECT_EQ(fake.boxes.shown.back().text, t->Text(325));
    EXPECT_FALSE(b("CmdOK").enabled);
    EXPECT_EQ(b.previewShown, "");
    EXPECT_EQ(t->options.BalkBitmap[1], "C:\\Pics\\sky.bmp");
    // The arrows step through the bars, wrapping round.
    Press(b, "CmdScrol", 0);
    // Arrow 0 steps back from bar 1 to 8 and arrow 1 steps on from 8 to 1, where the browser
    // selects that bar's stored picture again, not the broken one clicked before.
    EXPECT_EQ(t->CurrentBar, 8);
    Press(b, "CmdScrol", 1);
    EXPECT_EQ(t->CurrentBar, 1);
    EXPECT_EQ(b.SelectedFile(), "sky.bmp");
  });
  EXPECT_EQ(t->options.BalkBitmap[1], "C:\\Pics\\sky.bmp");
  // The wallpaper chooser takes nothing from a broken picture either.
  t->options.Achtergrond = "C:\\Pics\\sky.bmp";
  SaveOptions(*t);
  Choose(kWallpaper, [&](FrmBladeren& b) {
    ClickFile(b, "broken.gif");
    EXPECT_FALSE(b("CmdOK").enabled);
    // No preview was put on the desktop either.
    EXPECT_TRUE(fake.desktop.wallpapers.empty());
    b.QueryClose();
  });
  EXPECT_EQ(t->options.Achtergrond, "C:\\Pics\\sky.bmp");
}

TEST_F(Pictures, WallpaperPreviewOkAndCancel) {
  // Style 0 with tiling 1 is the tiled layout, which the browser must show as OptLayout 1 when it
  // opens.
  SetDesktop("WallpaperStyle", "0");
  SetDesktop("TileWallpaper", "1");
  t->options.Achtergrond = "C:\\Pics\\sky.bmp";
  SaveOptions(*t);
  fake.PutFile(kBmp, BmpBytes(2, 2, 's'));
  SetDesktop("Wallpaper", kBmp);
  // Cancel after two layouts and a preview puts both back.
  Choose(kWallpaper, [&](FrmBladeren& b) {
    EXPECT_EQ(b("OptLayout", 1).value, 1);
    Press(b, "OptLayout", 2);
    Press(b, "OptLayout", 3);
    ClickFile(b, "sea.jpg");
    EXPECT_EQ(fake.desktop.wallpaper, kPreview);
    // The faked conversion writes BM followed by the source path, so the content tells which
    // picture was converted.
    EXPECT_EQ(fake.FileContent(kPreview), "BMC:\\Pics\\sea.jpg");
    EXPECT_TRUE(b("CmdOK").enabled);
    b.QueryClose();  // the close box is Cancel
  });
  EXPECT_EQ(Desktop("WallpaperStyle"), "0");
  EXPECT_EQ(Desktop("TileWallpaper"), "1");
  EXPECT_EQ(fake.desktop.wallpaper, kBmp);
  EXPECT_EQ(fake.FileContent(kBmp), BmpBytes(2, 2, 's'));
  EXPECT_FALSE(fake.files.Exists(kPreview));
  // OK takes the picture, converted, and stores it at line 60.
  Choose(kWallpaper, [&](FrmBladeren& b) {
    ClickFile(b, "sea.jpg");
    Press(b, "CmdOK");
  });
  EXPECT_EQ(t->options.Achtergrond, "C:\\Pics\\sea.jpg");
  EXPECT_EQ(fake.FileContent(kBmp), "BMC:\\Pics\\sea.jpg");
  EXPECT_EQ(fake.desktop.wallpaper, kBmp);
  EXPECT_EQ(SplitLines(fake.FileContent(t->options.OptionsFile))[59], "C:\\Pics\\sea.jpg");
  // None removes it.
  Choose(kWallpaper, [&](FrmBladeren& b) { Press(b, "CmdGeenAchtergrond"); });
  // None needs no OK here: it clears the option, takes the wallpaper off the desktop and deletes
  // the bitmap.
  EXPECT_EQ(t->options.Achtergrond, "");
  EXPECT_EQ(fake.desktop.wallpaper, "");
  EXPECT_FALSE(fake.files.Exists(kBmp));
}

// With no wallpaper of the program's own, Cancel after a layout and a
// preview leaves the desktop on exactly the picture it showed before and
// makes or removes no file for it.
TEST_F(Pictures, CancelWithoutAWallpaperOfItsOwnPutsBackTheDesktopsOwn) {
  const std::string clouds = "C:\\Windows\\Clouds.bmp";
  fake.PutFile(clouds, BmpBytes(3, 3, 'c'));
  fake.graphics.pictures[clouds] = {3, 3};
  // The desktop shows a picture from elsewhere, then the program's own bitmap although Achtergrond
  // is empty, then nothing at all.
  const struct {
    std::string shown;  // the desktop's wallpaper before
    bool fileBefore;    // Tvk-Wallpaper.bmp there before
  } cases[] = {{clouds, false}, {kBmp, true}, {"", false}};
  for (const auto& c : cases) {
    // Clears what the case before left, so that fileBefore alone decides whether the bitmap
    // exists.
    fake.files.Delete(kBmp);
    if (c.fileBefore) fake.PutFile(kBmp, BmpBytes(2, 2, 'k'));
    SetDesktop("Wallpaper", c.shown);
    SetDesktop("WallpaperStyle", "2");
    SetDesktop("TileWallpaper", "0");
    Choose(kWallpaper, [&](FrmBladeren& b) {
      // Moves away from style 2 without tiling, so that Cancel has a layout to put back.
      Press(b, "OptLayout", 1);
      b.SetFolder("C:\\Pics");
      ClickFile(b, "sea.jpg");
      EXPECT_EQ(fake.desktop.wallpaper, kPreview);
      b.QueryClose();
    });
    EXPECT_EQ(fake.desktop.wallpaper, c.shown);
    EXPECT_EQ(Desktop("Wallpaper"), c.shown);
    EXPECT_EQ(Desktop("WallpaperStyle"), "2");
    EXPECT_EQ(Desktop("TileWallpaper"), "0");
    // A bitmap that was missing must not appear, and one that was there must stay with its bytes
    // unchanged.
    EXPECT_EQ(fake.files.Exists(kBmp), c.fileBefore) << c.shown;
    if (c.fileBefore) {
      EXPECT_EQ(fake.FileContent(kBmp), BmpBytes(2, 2, 'k'));
    }
    EXPECT_EQ(fake.FileContent(clouds), BmpBytes(3, 3, 'c'));
    EXPECT_EQ(t->options.Achtergrond, "");
    EXPECT_FALSE(fake.files.Exists(kPreview));
  }
}

// OK on a picture that does not convert (here the desktop's own, cut short)
// takes nothing: no wallpaper of the program's own, the desktop unchanged.
TEST_F(Pictures, OkOnAPictureThatDoesNotConvertTakesNothing) {
  const std::string cut = "C:\\Windows\\Cut.bmp";
  fake.PutFile(cut, BmpBytes(8, 8).substr(0, 100));
  // The fake still reports a size for the cut file, so the browser accepts it and enables OK; the
  // failure comes when OK converts it.
  fake.graphics.pictures[cut] = {8, 8};
  SetDesktop("Wallpaper", cut);
  Choose(kWallpaper, [&](FrmBladeren& b) {
    // With Achtergrond empty, the browser starts at the picture the desktop shows now.
    EXPECT_EQ(b.SelectedFile(), "Cut.bmp");
    ASSERT_TRUE(b("CmdOK").enabled);
    Press(b, "CmdOK");
  });
  EXPECT_EQ(t->options.Achtergrond, "");
  EXPECT_EQ(SplitLines(fake.FileContent(t->options.OptionsFile))[59], "");
  EXPECT_EQ(fake.desktop.wallpaper, cut);
  EXPECT_FALSE(fake.files.Exists(kBmp));
}

TEST_F(Pictures, CursorPreviewNudgesThePointerAndDestroysEachCursorItReplaces) {
  fake.PutFile("C:\\Pics\\hand.cur", "cursor");
  fake.windows.cursorFiles["C:\\Pics\\hand.cur"] = 78;
  fake.input.cursor = {100, 200};
  Choose(kMouseCursor, [&](FrmBladeren& b) {
    b.LocateFile("C:\\Pics\\arrow.cur");
    EXPECT_EQ(fake.input.screenPointer, 77u);
    // One pixel to the right and back: the pointer is moved, yet ends where the user had it.
    EXPECT_EQ(fake.input.cursorMoves, (std::vector<Point>{{101, 200}, {100, 200}}));
    b.LocateFile("C:\\Pics\\hand.cur");
    EXPECT_EQ(fake.input.screenPointer, 78u);
    // Only the replaced cursor is gone; 78 is still on the screen and must live until the chooser
    // closes.
    EXPECT_EQ(fake.windows.destroyedCursors, std::vector<CursorRef>{77});
    b.QueryClose();
  });
  // The last one goes with the chooser, and no longer shows.
  EXPECT_EQ(fake.windows.destroyedCursors, (std::vector<CursorRef>{77, 78}));
  EXPECT_EQ(fake.input.screenPointer, 0u);
}

}  // namespace
}  // namespace tovrek
