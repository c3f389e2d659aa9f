#include <gtest/gtest.h>

#include "bmp_bytes.h"
#include "browser_fixture.h"
#include "core/text_helpers.h"
#include "actions/command_menu_actions.h"
#include "desktop/wallpaper.h"

namespace tovrek {
namespace {

constexpr const char* kUser = "C:\\Tovrek\\Guest (Tovrek)";
constexpr const char* kBmp = "C:\\Tovrek\\Guest (Tovrek)\\Tvk-Wallpaper.bmp";
constexpr const char* kList = "C:\\Tovrek\\Guest (Tovrek)\\Rndlist.tvk";

int UsedCount(const std::string& markers) {
  int n = 0;
  for (char c : markers) n += c == '<';
  return n;
}

class Wallpaper : public ::testing::Test, public BrowserFixture {
 public:
  Wallpaper() {
    fake.PutFile("C:\\Pics\\a.bmp", BmpBytes(2, 2, 'a'));
    fake.PutFile("C:\\Pics\\b.jpg", "jpeg b");
    fake.PutFile("C:\\Pics\\c.gif", "gif c");
    fake.PutFile("C:\\Pics\\broken.jpg", "not a picture");
    fake.PutFile("C:\\Pics\\notes.txt", "x");
    fake.files.CreateFolder("C:\\Pics\\d.jpg");  // a folder, no picture
    fake.graphics.pictures["C:\\Pics\\a.bmp"] = {2, 2};
    fake.graphics.pictures["C:\\Pics\\b.jpg"] = {10, 10};
    fake.graphics.pictures["C:\\Pics\\c.gif"] = {10, 10};
  }
  std::string Registry(const std::string& name) { return fake.registry.ReadText(kDesktopKey, name); }
};

TEST_F(Wallpaper, ConvertToBmp) {
  struct Case {
    const char* source;
    const char* target;
    bool made;
    std::string content;  // of the target afterwards
  } cases[] = {
      {"C:\\Pics\\a.bmp", kBmp, true, BmpBytes(2, 2, 'a')},  // a .bmp is copied byte for byte
      {"C:\\Pics\\b.jpg", kBmp, true, "BMC:\\Pics\\b.jpg"},  // decoded and written as a bitmap
      {"C:\\Pics\\broken.jpg", kBmp, false, "old"},        // a failed decode keeps the target
      {"C:\\Gone\\x.bmp", kBmp, false, "old"},             // so does a missing picture
      {kBmp, kBmp, true, "old"},                           // the same file
      {"C:\\TOVREK\\GUEST (TOVREK)\\TVK-WALLPAPER.BMP", kBmp, true, "old"},
      {kBmp, "C:\\TOVREK~1\\GUEST~1\\TVK-WA~1.BMP", true, "old"},  // 8.3 against long
      {"C:\\Pics\\com1.bmp", kBmp, false, "old"},           // a device is never opened
      {"C:\\Pics\\Aux.jpg", kBmp, false, "old"},
  };
  fake.PutFile("C:\\Pics\\com1.bmp", "BMx");
  fake.graphics.pictures["C:\\Pics\\Aux.jpg"] = {10, 10};
  fake.files.shortNames[kBmp] = "C:\\TOVREK~1\\GUEST~1\\TVK-WA~1.BMP";
  for (const Case& c : cases) {
    fake.PutFile(kBmp, "old");
    EXPECT_EQ(ConvertToBmp(*t, c.source, c.target), c.made) << c.source;
    EXPECT_EQ(fake.FileContent(kBmp), c.content) << c.source;
    EXPECT_FALSE(fake.files.Exists(std::string(kBmp) + kWriteTempSuffix)) << c.source;
  }
}

// A picture another program holds, or a wallpaper file that cannot be
// written, leaves the wallpaper file as it was and no copy beside it.
TEST_F(Wallpaper, AFailedReadOrWriteKeepsTheWallpaperFile) {
  const struct {
    const char* source;
    bool sourceHeld;
  } cases[] = {{"C:\\Pics\\a.bmp", true}, {"C:\\Pics\\a.bmp", false}, {"C:\\Pics\\b.jpg", false}};
  for (const auto& c : cases) {
    fake.PutFile(kBmp, "old");
    fake.files.held.clear();
    fake.files.readOnly.clear();
    if (c.sourceHeld) fake.files.held = {c.source};
    else fake.files.readOnly = {kBmp};
    EXPECT_FALSE(ConvertToBmp(*t, c.source, kBmp)) << c.source << (c.sourceHeld ? " held" : " target read-only");
    EXPECT_EQ(fake.FileContent(kBmp), "old") << c.source;
    EXPECT_FALSE(fake.files.Exists(std::string(kBmp) + ".new")) << c.source;
  }
  fake.files.held.clear();
  fake.files.readOnly.clear();
}

// A ".bmp" becomes the wallpaper file only when it is a whole bitmap that
// decodes (the decoder is not trusted to notice a file cut short); one that
// holds another picture format is decoded and written as a bitmap.
TEST_F(Wallpaper, ABrokenBmpLeavesTheWallpaperFile) {
  const std::string whole = BmpBytes(4, 3);
  struct Case {
    const char* name;
    std::string bytes;
    bool decodes;          // what the platform's loader says of it
    const char* content;   // of Tvk-Wallpaper.bmp afterwards; null: the bytes themselves
  } cases[] = {
      {"whole.bmp", whole, true, nullptr},
      {"topdown.bmp", BmpBytes(4, 3, 'x', 4, -3), true, nullptr},  // rows stored top first
      {"empty.bmp", "", false, "old"},
      {"cut.bmp", whole.substr(0, whole.size() - 5), true, "old"},
      {"header.bmp", BmpBytes(4, 3, 'x', 20000, 20000), true, "old"},
      {"undecoded.bmp", whole, false, "old"},
      {"renamed.bmp", "\xFF\xD8\xFF\xE0 jpeg", true, "BMC:\\Pics\\renamed.bmp"},
      {"junk.bmp", "\xFF\xD8\xFF\xE0 jpeg", false, "old"},
  };
  for (const Case& c : cases) {
    const std::string path = std::string("C:\\Pics\\") + c.name;
    fake.PutFile(path, c.bytes);
    if (c.decodes) fake.graphics.pictures[path] = {4, 3};
    fake.PutFile(kBmp, "old");
    EXPECT_EQ(ConvertToBmp(*t, path, kBmp), std::string(c.content ? c.content : "") != "old") << c.name;
    EXPECT_EQ(fake.FileContent(kBmp), c.content ? std::string(c.content) : c.bytes) << c.name;
  }
  // From the random folder, the desktop keeps its picture.
  for (const char* name : {"empty.bmp", "cut.bmp", "header.bmp"}) {
    const std::string folder = std::string("C:\\Broken ") + name + "\\";
    const std::string original = std::string("C:\\Pics\\") + name;
    fake.PutFile(folder + name, fake.FileContent(original));
    if (fake.graphics.pictures.count(original)) fake.graphics.pictures[folder + name] = {4, 3};
    fake.PutFile(kBmp, "old");
    fake.desktop.wallpapers.clear();
    t->options.WallpaperFolder = folder;
    t->options.Achtergrond = "C:\\Pics\\a.bmp";
    bool setNow = true;
    RandomWallpaperPick(*t, setNow);
    EXPECT_EQ(fake.FileContent(kBmp), "old") << name;
    EXPECT_TRUE(fake.desktop.wallpapers.empty()) << name;
    EXPECT_EQ(t->options.Achtergrond, "C:\\Pics\\a.bmp") << name;
  }
}

TEST_F(Wallpaper, LayoutsWriteTheirPairsAndSetTheWallpaperAgain) {
  fake.registry.texts[std::string(kDesktopKey) + "|Wallpaper"] = kBmp;
  ApplyWallpaperStyle(*t, "2", "0");
  EXPECT_EQ(fake.registry.textWrites, (std::vector<std::string>{"WallpaperStyle=2", "TileWallpaper=0"}));
  EXPECT_EQ(fake.desktop.wallpapers, std::vector<std::string>{kBmp});
  // "-1" re-applies the chosen fixed picture.
  t->options.Achtergrond = "C:\\Pics\\c.gif";
  ApplyWallpaperStyle(*t, "-1", "0");
  EXPECT_EQ(fake.FileContent(kBmp), "BMC:\\Pics\\c.gif");
  EXPECT_EQ(fake.registry.textWrites.size(), 2u);
}

// Three pictures over three starts, then a new pass; the markers follow
// the sorted listing (a.bmp 0, b.jpg 1, broken.jpg 2, c.gif 3).
TEST_F(Wallpaper, EveryPictureOncePerPass) {
  fake.files.Delete("C:\\Pics\\broken.jpg");
  t->options.WallpaperFolder = "C:\\Pics";
  fake.random.draws = {0.0, 0.0, 0.5, 0.9, 0.1};  // 0, then 0 again (taken) and 1, then 2
  std::vector<std::string> picked;
  for (int start = 0; start < 3; ++start) {
    ChangeWallpaperAtRandom(*t);
    picked.push_back(t->options.Achtergrond);
  }
  EXPECT_EQ(picked, (std::vector<std::string>{"C:\\Pics\\a.bmp", "C:\\Pics\\b.jpg", "C:\\Pics\\c.gif"}));
  EXPECT_EQ(t->options.WallpaperFolder, "C:\\Pics\\");
  EXPECT_EQ(fake.FileContent(kList), "<0><1><2>");
  EXPECT_EQ(fake.FileContent(kBmp), "BMC:\\Pics\\c.gif");
  // The fourth start begins a new pass.
  ChangeWallpaperAtRandom(*t);
  EXPECT_EQ(fake.FileContent(kList), "<0>");
  EXPECT_EQ(fake.random.seeds.size(), 4u);
}

TEST_F(Wallpaper, SetNowOnlyWhenTheDesktopShowsAnotherPicture) {
  fake.files.Delete("C:\\Pics\\broken.jpg");
  t->options.WallpaperFolder = "C:\\Pics\\";
  struct Case {
    const char* shown;
    bool setNow;
    bool told;
  } cases[] = {{"", false, true}, {"C:\\Other.bmp", false, true}, {kBmp, false, false},
               {"c:\\tovrek\\guest (tovrek)\\tvk-wallpaper.bmp", false, false}, {kBmp, true, true}};
  for (const Case& c : cases) {
    fake.desktop.wallpapers.clear();
    fake.files.Delete(kList);
    fake.registry.texts[std::string(kDesktopKey) + "|Wallpaper"] = c.shown;
    bool setNow = c.setNow;
    RandomWallpaperPick(*t, setNow);
    EXPECT_EQ(!fake.desktop.wallpapers.empty(), c.told) << c.shown;
    EXPECT_EQ(setNow, c.told) << c.shown;
    EXPECT_TRUE(fake.files.Exists(kBmp));
  }
}

TEST_F(Wallpaper, UnreadableOrEmptyFoldersAndBrokenPictures) {
  fake.PutFile(kBmp, "old");
  t->options.Achtergrond = "C:\\Pics\\a.bmp";
  struct Case {
    const char* folder;
    bool removed;  // the wallpaper removed and Achtergrond cleared
  } cases[] = {{"C:\\Gone\\", false}, {"Q:\\Pics\\", false}, {"C:\\Pics\\Empty\\", true}};
  fake.files.CreateFolder("C:\\Pics\\Empty");
  for (const Case& c : cases) {
    t->options.Achtergrond = "C:\\Pics\\a.bmp";
    fake.desktop.wallpapers.clear();
    t->options.WallpaperFolder = c.folder;
    ChangeWallpaperAtRandom(*t);
    EXPECT_EQ(t->options.Achtergrond.empty(), c.removed) << c.folder;
    EXPECT_EQ(fake.desktop.wallpapers, c.removed ? std::vector<std::string>{""} : std::vector<std::string>{}) << c.folder;
    EXPECT_EQ(fake.FileContent(kBmp), "old") << c.folder;
  }
  // A folder whose only picture does not decode leaves everything.
  fake.PutFile("C:\\Broken\\only.jpg", "not a picture");
  t->options.WallpaperFolder = "C:\\Broken\\";
  t->options.Achtergrond = "C:\\Pics\\a.bmp";
  ChangeWallpaperAtRandom(*t);
  EXPECT_EQ(t->options.Achtergrond, "C:\\Pics\\a.bmp");
  EXPECT_EQ(fake.FileContent(kBmp), "old");
  (void)kUser;
}

// The command menu's random switch asks for the folder in the browser,
// then sets a picture now and prepares the next one on disk.
TEST_F(Wallpaper, SwitchingRandomOnAsksForTheFolder) {
  fake.files.Delete("C:\\Pics\\broken.jpg");
  fake.registry.texts[std::string(kDesktopKey) + "|Wallpaper"] = kBmp;  // as the first pick leaves it
  t->items.Init(10);
  fake.forms.scripts["FrmBladeren"] = [](Form& form) {
    auto& b = static_cast<FrmBladeren&>(form);
    EXPECT_EQ(b.caption, "Choose the wallpaper folder");
    EXPECT_TRUE(b.FileList().list.empty());
    EXPECT_TRUE(b("CmdOK").enabled);
    b("TxtSelectie").text = "C:\\Pics";
    Enter(b("TxtSelectie"));
    b("CmdOK").onClick();
  };
  ToggleRandomWallpaper(*t);
  EXPECT_EQ(t->options.RandomWallpaper, 1);
  EXPECT_EQ(t->options.WallpaperFolder, "C:\\Pics\\");
  EXPECT_EQ(fake.desktop.wallpapers, std::vector<std::string>{kBmp});
  EXPECT_EQ(UsedCount(fake.FileContent(kList)), 2);
  EXPECT_EQ(SplitLines(fake.FileContent(t->options.OptionsFile))[58], "C:\\Pics\\");
}

}  // namespace
}  // namespace tovrek
