/*
 * Builds the menu skeleton from the launcher's state and compares entry numbers, captions,
 * parents, ticks and enabled states, without running a command. Build gathers the facts from the
 * settings and the fake system, lays out the entries and keeps them in the fixture's layout, which
 * At and EntryAt read by top-level entry and offset. The skeleton is a snapshot, so a test that
 * changes a setting has to build again before it looks.
 */
#include <gtest/gtest.h>

#include "command_menu_fixture.h"
#include "core/mixer.h"

namespace tovrek {
namespace {

class CommandMenuLayoutTest : public CommandMenuFixture, public ::testing::Test {
 public:
  // "Norun" as stored by Windows 9x (binary) or by a tool that writes text.
  void StorePolicy(RegistryValue::Kind kind, const std::string& bytes) {
    fake.registry.storedPolicies["Norun"] = {kind, bytes};
  }
};

// The top-level entries and the count, with two CD drives and no phonebook.
TEST_F(CommandMenuLayoutTest, TopLevelEntriesFollowTheSkeleton) {
  const CommandMenuLayout l = Build();
  // T[0] is unused, so T[n] is the number of top-level entry n. Cascade entries and separators are
  // counted too: T2 is 3, its two children are 4 and 5, the separator is 6, so T3 is 7. T5 has no
  // separator after it and runs from 28 to 40.
  const std::array<int, 16> expected{0, 1, 3, 7, 26, 28, 41, 77, 81, 89, 124, 150, 152, 154, 160, 189};
  EXPECT_EQ(l.T, expected);
  EXPECT_EQ(l.Count(), 189);
  for (int top = 1; top <= kTopLevelCount; ++top) EXPECT_EQ(EntryAt(top).parent, 0) << top;
  // Separators between the groups, none between T5 and T10.
  for (int n : {2, 6, 25, 27, 149, 151, 153, 159, 188}) EXPECT_EQ(l.Entry(n)->caption, "-") << n;
  EXPECT_TRUE(EntryAt(15).isDefault);
  EXPECT_EQ(EntryAt(15).caption, t->Text(602));
}

// Offsets inside cascades count nested cascades' entries too.
TEST_F(CommandMenuLayoutTest, NestedCascadesSitRightAfterTheirParent) {
  Build();
  struct Case {
    int top, offset, parentOffset;
    std::string caption;
  };
  // Offsets start from the top-level entry, not from the nested cascade: below T9 the cascade at
  // +1 reaches to +11, the next starts at +12, and entry +20 has that one as its parent.
  const Case cases[] = {
      {2, 1, 0, "Tov&rek"},           {2, 2, 0, "&Windows"},
      {3, 13, 12, t->Text(658)},      {3, 17, 12, t->Text(721) + " &2 " + t->Text(722)},
      {5, 6, 5, t->Text(714)},        {5, 12, 5, t->Text(718)},
      {6, 1, 0, "640 x 480 x 8"},     {6, 10, 0, "1024 x 768 x 16"},
      {6, 27, 0, "1600 x 1200 x 32"}, {6, 30, 29, t->Text(985)},
      {6, 35, 0, t->Text(682)},       {7, 3, 0, t->Text(635) + " " + t->Text(29)},
      {8, 7, 0, t->Text(675)},        {9, 2, 1, t->Text(907)},
      {9, 11, 1, t->Text(967)},       {9, 20, 12, t->Text(967)},
      {9, 24, 0, t->Text(905)},       {9, 33, 32, t->Text(915) + " &E"},
      {9, 34, 32, t->Text(915) + " &F"}, {10, 17, 15, t->Text(37)},
      {10, 21, 19, t->Text(23)},      {10, 24, 0, t->Text(42)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EntryAt(c.top, c.offset).caption, c.caption) << c.top << "+" << c.offset;
    EXPECT_EQ(EntryAt(c.top, c.offset).parent, At(c.top, c.parentOffset)) << c.top << "+" << c.offset;
  }
}

TEST_F(CommandMenuLayoutTest, BarsCascadeListsBarEightFirstWithSeparatorsAfterSevenFiveAndThree) {
  t->options.BarName[8] = "Games";
  const CommandMenuLayout l = Build();
  // offsets[0] is only a filler. A cascade takes three entries here: itself, the edit entry and a
  // separator. Where a further separator follows, the step is four, as from 4 to 8 past the one at
  // 7. The last cascade ends at +27, so the separator before Exit is 160 + 28 = 188.
  const int offsets[] = {0, 1, 4, 8, 11, 15, 18, 22, 25};
  for (int k = 1; k <= 8; ++k) {
    const int cascade = At(14, offsets[k]);
    EXPECT_EQ(l.BarCascades[static_cast<size_t>(k)], cascade);
    // Cascade 1 is bar 8 and cascade 8 is bar 1, hence 9 - k.
    EXPECT_EQ(l.Entry(cascade)->caption, t->options.BarName[static_cast<size_t>(9 - k)]);
    EXPECT_EQ(l.Entry(cascade + 1)->caption, " >> " + t->Text(604) + " <<");
    EXPECT_TRUE(l.Entry(cascade + 1)->isDefault);
    EXPECT_EQ(l.Entry(cascade + 1)->parent, cascade);
    EXPECT_EQ(l.Entry(cascade + 2)->caption, "-");
  }
  EXPECT_EQ(l.Entry(l.BarCascades[1])->caption, "Games");
  for (int offset : {7, 14, 21}) {
    EXPECT_EQ(EntryAt(14, offset).caption, "-");
    EXPECT_EQ(EntryAt(14, offset).parent, At(14));
  }
}

TEST_F(CommandMenuLayoutTest, DialUpListsTheLastPhonebookEntryFirstAndMarksTheConnection) {
  CommandMenuFacts f = GatherCommandMenuFacts(*t);
  // With no phonebook the entry is present but disabled. EntryAt cannot be used yet, as the
  // fixture's layout is still empty.
  EXPECT_FALSE(BuildCommandSkeleton(*t, f).Entry(BuildCommandSkeleton(*t, f).T[13])->enabled);

  f.phonebook = {"Home", "Work", "Away"};
  f.connected = true;
  f.connection = "Work";
  // Build would gather the facts again and lose the ones set here.
  layout = BuildCommandSkeleton(*t, f);
  EXPECT_TRUE(EntryAt(13).enabled);
  EXPECT_EQ(EntryAt(13, 3).caption, "Away");
  EXPECT_EQ(EntryAt(13, 4).caption, "Work " + t->Text(33));
  EXPECT_TRUE(EntryAt(13, 4).checked);
  EXPECT_EQ(EntryAt(13, 5).caption, "Home");
  EXPECT_EQ(EntryAt(13, 6).caption, "-");   // +M+4, M = 2
  EXPECT_EQ(EntryAt(13, 7).caption, t->Text(32));
  EXPECT_TRUE(EntryAt(13, 7).enabled);
  // Three phonebook entries put T14 nine further on; without them it is six, from 154 to 160.
  EXPECT_EQ(layout.T[14], At(13, 9));

  f.connected = false;
  layout = BuildCommandSkeleton(*t, f);
  EXPECT_FALSE(EntryAt(13, 7).enabled);
}

// Ticks and states follow the settings of the moment.
TEST_F(CommandMenuLayoutTest, TicksAndStatesFollowTheSettings) {
  Options& o = t->options;
  struct Case {
    const char* what;
    std::function<void()> set;
    int top, offset;
    bool checked, enabled;
  };
  // Tick and enabled state are independent: with dwell click off, delay 2 still ticks +17 although
  // the entry is disabled. A delay of 7 falls back to 0 and so ticks +15.
  const Case cases[] = {
      {"refresh 75 Hz", [&] { o.Frequenties = 75; }, 6, 30, false, true},
      {"no refresh chosen", [&] { o.Frequenties = 0; }, 6, 30, true, true},
      {"Windows 9x", [&] { t->core.OsKind = 1; }, 6, 29, false, false},
      {"flat look off: system colours", [&] { o.Menus1 = 0; o.SystemMenuColours = 1; }, 10, 17, true, false},
      {"flat look off: popup picture", [&] { o.Menus1 = 0; o.Popup = "C:\\p.bmp"; }, 5, 3, true, true},
      {"flat look on: popup picture", [&] { o.Menus1 = 1; }, 5, 3, false, false},
      {"dwell delay 1", [&] { o.DwellClick = 1; o.DwellDelay = 1; }, 3, 16, true, true},
      {"dwell delay 7 reads as 0", [&] { o.DwellClick = 1; o.DwellDelay = 7; }, 3, 15, true, true},
      {"dwell click off", [&] { o.DwellClick = 0; o.DwellDelay = 2; }, 3, 17, true, false},
      {"animation 3", [&] { o.AnimatieAan = 1; o.Animatie = 3; }, 8, 5, true, true},
      {"animation off", [&] { o.AnimatieAan = 0; o.Animatie = 1; }, 8, 3, true, false},
      {"Focus1 0 is ticked", [&] { o.Focus1 = 0; }, 10, 2, true, true},
      {"32-pixel menu icons", [&] { o.Menus0 = 32; }, 10, 14, true, true},
      {"standard cursor", [&] { o.WindowsStandaardCursor = 1; o.Muiswijzer = "C:\\a.cur"; }, 3, 10, true, false},
      {"no mixer", [&] { KnowMixer(*t, false); }, 9, 0, false, false},
      {"media entries start disabled", [] {}, 9, 4, false, false},
      {"choose music is enabled", [] {}, 9, 2, false, true},
      {"CD entries start disabled", [] {}, 9, 19, false, false},
      {"random wallpaper", [&] { o.RandomWallpaper = 1; }, 5, 12, true, true},
      {"one wallpaper while random", [&] { o.RandomWallpaper = 1; }, 5, 6, false, false},
      {"a bar picture", [&] { o.BalkBitmap[5] = "C:\\b.bmp"; }, 5, 1, true, true},
      {"Run forbidden by a binary value", [&] { StorePolicy(RegistryValue::Kind::Binary, std::string("\x01\0\0\0", 4)); }, 11, 0,
       false, false},
      {"Run forbidden by the text 1", [&] { StorePolicy(RegistryValue::Kind::Text, "1"); }, 11, 0, false, false},
      {"Run allowed by the text 0", [&] { StorePolicy(RegistryValue::Kind::Text, "0"); }, 11, 0, false, true},
      {"Run dialog forbidden", [&] {
         // The text stored by the case before is still there, since the loop does not clear
         // storedPolicies; it goes first so that the number alone decides.
         fake.registry.storedPolicies.clear();
         fake.registry.explorerPolicies["Norun"] = 1;
       }, 11, 0, false, false},
      {"Run policy unreadable", [&] { fake.registry.policyKeyExists = false; }, 11, 0, false, true},
      {"no screen saver", [&] { fake.displaySettings.screenSaverActive = false; }, 6, 35, false, false},
      {"a screen saver", [&] { fake.displaySettings.screenSaverActive = true; }, 6, 35, false, true},
      {"CD drive F", [] {}, 9, 34, true, true},
  };
  for (const Case& c : cases) {
    // The cases share one launcher, so their changes are undone after the checks: the options as a
    // whole, the OS kind, mixer and Explorer policies one by one. A new case that touches other
    // state affects those after it.
    const Options saved = o;
    c.set();
    Build();
    EXPECT_EQ(EntryAt(c.top, c.offset).checked, c.checked) << c.what;
    EXPECT_EQ(EntryAt(c.top, c.offset).enabled, c.enabled) << c.what;
    o = saved;
    t->core.OsKind = 3;
    KnowMixer(*t, true);
    fake.registry.explorerPolicies.clear();
    fake.registry.policyKeyExists = true;
  }
}

TEST_F(CommandMenuLayoutTest, RefreshRateCascadeShowsTheChosenRate) {
  // The cascade's own caption is composed during the build, so each rate needs a Build of its own;
  // 0 shows a text in place of a number of Hz.
  t->options.Frequenties = 75;
  Build();
  EXPECT_EQ(EntryAt(6, 29).caption, t->Text(986) + " - 75 Hz");
  t->options.Frequenties = 0;
  Build();
  EXPECT_EQ(EntryAt(6, 29).caption, t->Text(986) + " - " + t->Text(987));
}

}  // namespace
}  // namespace tovrek
