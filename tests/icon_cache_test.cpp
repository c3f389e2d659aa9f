// The bar keeps its buttons' icons from one show to the next; whatever
// changes an item, the next show looks as a first show of the new items.
#include <gtest/gtest.h>

#include <functional>

#include "bar_fixture.h"
#include "core/poll_loop.h"
#include "store/items_file.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

using Setup = std::function<void(BarFixture&)>;

void ThreeItems(BarFixture& f) {
  f.Put(1, "C:\\App\\a.exe");
  f.Put(2, "C:\\App\\b.exe").Icoon = "C:\\Icons\\b.ico";
  f.Put(3, "C:\\App\\c.exe");
}

// What a show draws, without the frames.
std::vector<std::string> IconsOfAShow(BarFixture& f) {
  f.BarCanvas().calls.clear();
  f.ShowBar(1);
  std::vector<std::string> icons = f.BarCanvas().Only("Icon");
  ResetWaarden(*f.t);
  return icons;
}

TEST(IconCache, ASecondShowOfAnUnchangedBarMakesAndPaintsNothingAndRefreshesOnce) {
  BarFixture f;
  ThreeItems(f);
  const std::vector<std::string> first = IconsOfAShow(f);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(f.BarCanvas().Only("Refresh").size(), 1u);
  const size_t made = f.fake.graphics.requests.size();
  IconsOfAShow(f);
  EXPECT_EQ(f.BarCanvas().calls, (std::vector<std::string>{"Refresh"}));  // the image is the last show's
  EXPECT_EQ(f.fake.graphics.requests.size(), made);
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 3);
  f.t->icons.Clear();  // as at exit
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 0);
}

// Whatever else changes the image between two shows, the next one paints
// the whole bar again.
TEST(IconCache, ABarImageChangedSinceTheLastShowIsPaintedAgain) {
  const std::vector<std::pair<const char*, std::function<void(BarFixture&)>>> changes = {
      {"drawn into", [](BarFixture& f) { f.BarCanvas().DrawEdge({0, 0, 10, 10}, edge::Raised, border::Rect); }},
      {"forgotten (colours or display changed)", [](BarFixture& f) { f.t->keptPainting.Forget(); }},
      {"a frame option", [](BarFixture& f) { f.t->options.Knopkader = edge::Sunken; }},
      {"icons made again", [](BarFixture& f) { f.t->icons.Clear(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    BarFixture f;
    ThreeItems(f);
    const std::vector<std::string> first = IconsOfAShow(f);
    change(f);
    EXPECT_EQ(IconsOfAShow(f), first);
    EXPECT_EQ(f.BarCanvas().calls.front(), "Clear");
  }
}

struct ChangeCase {
  const char* name;
  Setup change;
};

class IconsFollowChanges : public ::testing::TestWithParam<ChangeCase> {};

// The bar is shown, the item changed, the bar shown again; a program that
// never showed the old items shows the same icons, and no old icon is left.
TEST_P(IconsFollowChanges, TheNextShowDrawsTheNewIcons) {
  BarFixture kept;
  ThreeItems(kept);
  IconsOfAShow(kept);
  GetParam().change(kept);
  const std::vector<std::string> after = IconsOfAShow(kept);

  BarFixture fresh;
  ThreeItems(fresh);
  GetParam().change(fresh);
  EXPECT_EQ(after, IconsOfAShow(fresh));
  EXPECT_EQ(kept.fake.graphics.LiveIcons(), kept.t->icons.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconsFollowChanges,
    ::testing::Values(
        ChangeCase{"EditedProgram", [](BarFixture& f) { f.Put(1, "C:\\App\\new.exe"); }},
        ChangeCase{"EditedIconIndex", [](BarFixture& f) { f.t->items[2].IcoonIndex = 4; }},
        ChangeCase{"IconFileGiven", [](BarFixture& f) { f.t->items[3].Icoon = "C:\\Icons\\c.ico"; }},
        ChangeCase{"IconFileTakenAway", [](BarFixture& f) { f.t->items[2].Icoon.clear(); }},
        ChangeCase{"PlaylistIcon", [](BarFixture& f) { f.t->items[1].Icoon = "C:\\Music\\list.qpl"; }},
        ChangeCase{"Dropped", [](BarFixture& f) { f.Put(4, "C:\\App\\dropped.exe"); }},
        ChangeCase{"Deleted",
                   [](BarFixture& f) {
                     f.t->items.ClearItem(2);
                     f.t->items.RecountBars();
                   }},
        ChangeCase{"Swapped",
                   [](BarFixture& f) {
                     f.t->items.CopyItem(1, 9);
                     f.t->items.CopyItem(3, 1);
                     f.t->items.CopyItem(9, 3);
                     f.t->items.ClearItem(9);
                     f.t->items.RecountBars();
                   }},
        ChangeCase{"SmallIcons", [](BarFixture& f) { f.t->options.IcoGrootte = 16; }},
        ChangeCase{"ProgramGone", [](BarFixture& f) { f.fake.files.Delete("C:\\App\\c.exe"); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& c) { return std::string(c.param.name); });

// Reading the items file makes the icons, so that even the first show of a
// bar makes none; an items file read again (after a save) keeps those that
// did not change.
TEST(IconCache, ReadingTheItemsMakesTheIcons) {
  BarFixture f;
  f.t->paths.ItemsFile = "C:\\Tovrek\\Main.ini";
  f.t->paths.ItemsBackupFile = "C:\\Tovrek\\Main.bak";
  f.fake.PutFile("C:\\App\\a.exe", "");
  f.fake.PutFile("C:\\App\\b.exe", "");
  f.fake.PutFile(f.t->paths.ItemsFile, ProgramLine("A", "C:\\App\\a.exe") + "\r\n" +
                                           ProgramLine("B", "C:\\App\\b.exe") + "\r\n");
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 2);
  const size_t made = f.fake.graphics.requests.size();
  EXPECT_EQ(IconsOfAShow(f).size(), 2u);
  EXPECT_EQ(f.fake.graphics.requests.size(), made);

  f.fake.PutFile(f.t->paths.ItemsFile, ProgramLine("A", "C:\\App\\a.exe") + "\r\n" +
                                           ProgramLine("B", "C:\\App\\c.exe") + "\r\n");
  f.fake.PutFile("C:\\App\\c.exe", "");
  LeesTovrekini(*f.t, 0, "");
  EXPECT_EQ(f.fake.graphics.requests.size(), made + 1);  // only the changed item's icon
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 2);
}

TEST(IconCache, AMissingProgramShowsNoIconUntilItIsBack) {
  BarFixture f;
  ThreeItems(f);
  IconsOfAShow(f);
  f.fake.files.Delete("C:\\App\\a.exe");
  EXPECT_EQ(IconsOfAShow(f), (std::vector<std::string>{"Icon large C:\\Icons\\b.ico#0 51,6 32x32",
                                                       "Icon large C:\\App\\c.exe#0 95,6 32x32"}));
  EXPECT_EQ(f.fake.graphics.LiveIcons(), 2);
  f.fake.PutFile("C:\\App\\a.exe", "");
  EXPECT_EQ(IconsOfAShow(f).front(), "Icon large C:\\App\\a.exe#0 7,6 32x32");
}

}  // namespace
}  // namespace tovrek
