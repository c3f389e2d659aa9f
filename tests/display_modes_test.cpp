// Display modes: the mode list, switching with its refresh rate, fields and
// kinds, the undo file and window, recovery files and the display cascade.
#include <gtest/gtest.h>

#include <functional>

#include "core/screen_size.h"
#include "desktop/display_change.h"
#include "desktop/display_menu.h"
#include "desktop/display_modes.h"
#include "desktop/display_recovery.h"
#include "desktop/recovery_file.h"
#include "launch_fixture.h"

namespace tovrek {
namespace {

// The switches run against fakes that record every mode asked for, so a test reads back the
// request, the files written, the timer and the fake screen. The mode list has to be filled before
// a change, which is why Switch lists first and the tests that call ChangeDisplayMode directly
// have listed already. A switch saves the mode being left in kUndoFile and opens a ten-second
// window on the DisplayRecovery timer, which runs only while the fake clock is advanced. kItemFile
// is read at start-up instead, to get out of a mode left by an earlier run.
constexpr const char* kUndoFile = "C:\\Tovrek\\Scrncor.tvk";
constexpr const char* kItemFile = "C:\\Tovrek\\Scrntmp.tvk";
// The fields of a full request. A request with depth 0 expects the same set without BitsPerPel.
constexpr uint32_t kAllFields =
    display_field::BitsPerPel | display_field::PelsWidth | display_field::PelsHeight | display_field::DisplayFrequency;

class DisplayFixture : public LaunchFixture {
 public:
  // The start mode of 800 x 600 at 16 bits is what the undo file holds after a first switch. Three
  // sizes, two depths and two rates make 12 listed modes.
  DisplayFixture() {
    fake.PutFile(kTestModule, LaunchModule() + "125 no help\r\n");
    fake.system.screen = {15, 800, 600, 16};
    // 640, 800 and 1024 wide at 16 and 32 bits, at 60 and 75 Hz.
    fake.displaySettings.AddModes({{640, 480}, {800, 600}, {1024, 768}}, {16, 32}, {60, 75});
  }
  void List() { ListDisplayModes(*t); }
  // Lists anew each time, so modes or an OsKind set just before the call are the ones the switch
  // works with.
  void Switch(int width, int depth) {
    List();
    ChangeDisplayMode(*t, width, depth);
  }
  const std::vector<DisplayMode>& Changes() { return fake.displaySettings.changes; }
  bool UndoOn() { return fake.clock.IsOn(TimerId::DisplayRecovery); }
  bool Exists(const char* path) { return fake.files.Exists(path); }
};

class Display : public ::testing::Test, public DisplayFixture {};

TEST_F(Display, TheModeListKeepsItsOrderAndTheNtFamilyHasItsDistinctRealRates) {
  // Rates 1 and 0 stand for the adapter's default and not for a real rate in Hz, so neither may
  // turn up in RefreshRates. One is put first and one last to show that the position does not
  // matter.
  fake.displaySettings.modes.insert(fake.displaySettings.modes.begin(), {640, 480, 8, 1, 0});
  fake.displaySettings.modes.push_back({640, 480, 8, 0, 0});
  // The 12 modes of the fixture and the two added make a ModeCount of 14; the return value is one
  // less.
  EXPECT_EQ(ListDisplayModes(*t), 13);
  EXPECT_EQ(t->display.ModeCount, 14);
  EXPECT_EQ(t->display.RefreshRates, (std::vector<int>{60, 75}));
  // Windows 9x. Listing again has to clear the rates found by the call before.
  t->core.OsKind = 1;
  ListDisplayModes(*t);
  EXPECT_TRUE(t->display.RefreshRates.empty());
}

TEST_F(Display, QuickResTextAndTargetHeight) {
  // No listing comes first: the height follows from the width alone. A width without a known
  // height gives 0, which also replaces the 768 left by the previous call.
  EXPECT_EQ(QuickResText(*t, 1024, 16), "1024x768x16");
  EXPECT_EQ(t->display.TargetHeight, 768);
  EXPECT_EQ(QuickResText(*t, 1000, 16), "1000x0x16");
  EXPECT_EQ(t->display.TargetHeight, 0);
}

// --- the record a switch asks for ---------------------------------------------

struct RecordCase {
  const char* name;
  // Runs before the modes are listed, so a case can replace the adapter's modes as well as set
  // options or the current item.
  std::function<void(DisplayFixture&)> arrange;
  int width, depth;
  uint32_t wantWidth, wantHeight, wantBits, wantHz, wantFields;
};

// The rate follows from the case: a chosen 85 is passed on as it is, otherwise the highest rate of
// the matching modes is taken, 75 out of 60 and 75. With depth 0 the record still carries 16 bits,
// but the missing BitsPerPel field means that no depth is being asked for.
const RecordCase kRecordCases[] = {
    {"a chosen rate is asked for even when no mode of the size has it",
     [](DisplayFixture& f) { f.t->options.Frequenties = 85; }, 1024, 32, 1024, 768, 32, 85, kAllFields},
    {"no rate chosen: the highest of the matching modes", [](DisplayFixture&) {}, 1024, 32, 1024, 768, 32, 75,
     kAllFields},
    {"a mode listed at 60 and 85 Hz only goes to 85",
     [](DisplayFixture& f) {
       // The two 1280 x 1024 entries differ only in rate, so stopping at the first match would
       // give 60 instead of 85.
       f.fake.displaySettings.modes = {{640, 480, 16, 60, 0}, {1280, 1024, 16, 60, 0}, {1280, 1024, 16, 85, 0}};
     },
     1280, 16, 1280, 1024, 16, 85, kAllFields},
    {"depth 0: the width alone decides, the default rate, no depth field", [](DisplayFixture&) {}, 1024, 0, 1024,
     768, 16, 0, display_field::PelsWidth | display_field::PelsHeight | display_field::DisplayFrequency},
    {"Windows 9x asks for the rate with all bits set", [](DisplayFixture& f) { f.t->core.OsKind = 1; }, 640, 16,
     640, 480, 16, 0xFFFFFFFFu, kAllFields},
    {"width 0 takes Resolutie and Diepte of the current item",
     [](DisplayFixture& f) {
       Item& i = f.Put(1, "C:\\App\\game.exe", "Game");
       // Both fields are indexes, not sizes: Resolutie 2 gives 1024 x 768 and Diepte 3 gives 32
       // bits, while Resolutie 0 in the next case gives 640 x 480.
       i.Resolutie = 2;
       i.Diepte = 3;
       f.t->CurrentItem = 1;
     },
     0, 0, 1024, 768, 32, 75, kAllFields},
    {"an item's Diepte out of range leaves the depth asked for",
     [](DisplayFixture& f) {
       Item& i = f.Put(1, "C:\\App\\game.exe", "Game");
       i.Resolutie = 0;
       i.Diepte = 7;
       f.t->CurrentItem = 1;
     },
     0, 16, 640, 480, 16, 75, kAllFields},
};

TEST(DisplayRecord, AsksForTheListedModeWithItsRateAndFields) {
  for (const RecordCase& c : kRecordCases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, so options, modes and items arranged by one do not reach the
    // next.
    DisplayFixture f;
    c.arrange(f);
    f.Switch(c.width, c.depth);
    // Guards the index below. A failure here leaves the whole test, so the cases after it do not
    // run.
    ASSERT_EQ(f.Changes().size(), 1u);
    const DisplayMode& m = f.Changes()[0];
    EXPECT_EQ(m.width, c.wantWidth);
    EXPECT_EQ(m.height, c.wantHeight);
    EXPECT_EQ(m.bits, c.wantBits);
    EXPECT_EQ(m.frequency, c.wantHz);
    EXPECT_EQ(m.fields, c.wantFields);
  }
}

TEST_F(Display, AModeTheAdapterDoesNotListIsNeverAskedFor) {
  // In turn a size that is not listed, a listed size at an unlisted depth, and a width with no
  // known height. Naming std::pair on the first element settles the type of the whole list.
  for (auto [width, depth] : {std::pair{1600, 32}, {1024, 24}, {1000, 16}}) Switch(width, depth);
  Item& i = Put(1, "C:\\App\\game.exe", "Game");
  // Here the size comes from the item and not from the argument, and it must pass the same check
  // against the list.
  i.Resolutie = 6;
  t->CurrentItem = 1;
  int depth = 0;
  ChangeDisplayMode(*t, 0, depth);
  EXPECT_TRUE(Changes().empty());
  // An undo file written here would name a mode as left although the screen never changed.
  EXPECT_FALSE(Exists(kUndoFile));
  EXPECT_FALSE(UndoOn());
}

// --- undo ---------------------------------------------------------------------------

TEST_F(Display, ASwitchKeepsTheModeLeftAndCtrlEnterWithinTenSecondsGoesBack) {
  // Read before the switch as well, so that a size kept from here would show up as stale in the
  // later checks.
  EXPECT_EQ(ScreenSize(*t), (Point{800, 600}));
  Switch(1024, 32);
  // Width and depth only, one to a line. The height is not saved, since it follows from the width.
  EXPECT_EQ(fake.FileContent(kUndoFile), "800\r\n16\r\n");
  EXPECT_EQ(fake.system.screen.width, 1024);
  EXPECT_EQ(ScreenSize(*t), (Point{1024, 768}));  // the program's own change: the kept size follows
  EXPECT_TRUE(UndoOn());
  fake.clock.Advance(5000);
  fake.input.Hold(vk::Control);
  fake.input.Hold(vk::Return);
  // The keys are looked at on a timer tick, so the switch back comes only once the clock moves on.
  fake.clock.Advance(100);
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[1].width, 800u);
  EXPECT_EQ(Changes()[1].bits, 16u);
  EXPECT_EQ(fake.system.screen.width, 800);
  EXPECT_EQ(ScreenSize(*t), (Point{800, 600}));
  // Going back is a mode change too, but it must not save 1024 and 32 or open another window, or
  // undo would swing between the two modes.
  EXPECT_FALSE(Exists(kUndoFile));
  EXPECT_FALSE(UndoOn());
}

// Once the window has passed the switch stands: the next start keeps it.
TEST_F(Display, AfterTenSecondsCtrlEnterDoesNothingAndTheUndoFileGoes) {
  Switch(1024, 32);
  fake.clock.Advance(10300);
  EXPECT_FALSE(UndoOn());
  EXPECT_FALSE(Exists(kUndoFile));
  fake.input.Hold(vk::Control);
  fake.input.Hold(vk::Return);
  fake.clock.Advance(1000);
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(Display, TwoSwitchesWithinTenSecondsLeaveTheUndoWindowClosed) {
  Switch(1024, 32);
  fake.clock.Advance(3000);
  int depth = 16;
  ChangeDisplayMode(*t, 640, depth);
  EXPECT_FALSE(UndoOn());
  EXPECT_FALSE(Exists(kUndoFile));  // no window, nothing to undo at the next start
  // The next switch opens a fresh window of its own.
  depth = 32;
  ChangeDisplayMode(*t, 800, depth);
  EXPECT_EQ(fake.FileContent(kUndoFile), "640\r\n16\r\n");
  fake.clock.Advance(9500);
  EXPECT_TRUE(UndoOn());
  fake.clock.Advance(1000);
  EXPECT_FALSE(UndoOn());
}

// The mode left is on disk before the switch is asked for; where it cannot
// be written the switch is not made, whichever way it was chosen.
TEST_F(Display, TheUndoFileIsWrittenBeforeTheSwitch) {
  std::string atSwitch = "none";
  fake.displaySettings.onChange = [&](const DisplayMode&) {
    if (Exists(kUndoFile)) atSwitch = fake.FileContent(kUndoFile);
  };
  List();
  ChooseDisplayModeEntry(*t, "1024 x 768 x 32");
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(atSwitch, "800\r\n16\r\n");
}

TEST_F(Display, NoSwitchWhenTheUndoFileCannotBeWritten) {
  for (const char* refused : {kUndoFile, "C:\\Tovrek"}) {
    DisplayFixture f;
    f.fake.files.readOnly = {refused};
    f.List();
    ChooseDisplayModeEntry(*f.t, "1024 x 768 x 32");
    EXPECT_TRUE(f.Changes().empty()) << refused;
    EXPECT_EQ(f.fake.system.screen.width, 800) << refused;
    EXPECT_FALSE(f.UndoOn()) << refused;
    ASSERT_EQ(f.fake.boxes.shown.size(), 1u) << refused;
    EXPECT_EQ(f.fake.boxes.shown[0].text, std::string("Mode kept, cannot write ") + kUndoFile);
  }
}

// A switch reported as made that the display does not show is asked for
// again; one that never shows is given up after a few tries, as a refused
// one is.
TEST_F(Display, ASwitchIsReadBackAndAskedForAgainUntilItShows) {
  struct Case {
    int lost;
    size_t asked;
    int width;
  };
  for (const Case c : {Case{0, 1, 1024}, Case{1, 2, 1024}, Case{3, 4, 1024}, Case{9, 4, 800}}) {
    DisplayFixture f;
    f.fake.displaySettings.lost = c.lost;
    f.Switch(1024, 32);
    EXPECT_EQ(f.Changes().size(), c.asked) << c.lost;
    EXPECT_EQ(f.fake.system.screen.width, c.width) << c.lost;
    EXPECT_GE(f.fake.displaySettings.currentReads, 1) << c.lost;
    EXPECT_TRUE(f.UndoOn()) << c.lost;
  }
}

// A window timed by the time of day would stay open for a day after a
// switch in the last seconds before midnight, or across a wrap of the tick
// count.
TEST_F(Display, TheUndoWindowLastsTenSecondsAcrossMidnightAndTheTickWrap) {
  // The first start is 5 seconds before midnight, a day being 86400000 ms; the second is 4 seconds
  // before a 32-bit tick count wraps. Both points fall inside the window. The shift needs 1LL
  // because 32 is too far for a 32-bit int.
  for (int64_t start : {86395000LL, (1LL << 32) - 4000}) {
    DisplayFixture f;
    // Set before the switch, since the window is measured from the time the switch finds.
    f.fake.clock.nowMs = start;
    f.Switch(1024, 32);
    f.fake.clock.Advance(9800);
    EXPECT_TRUE(f.UndoOn()) << start;
    f.fake.clock.Advance(500);
    EXPECT_FALSE(f.UndoOn()) << start;
  }
}

// --- kinds of switch ----------------------------------------------------------------

TEST_F(Display, Windows9xChangesDepthThroughQuickResFirstAndWaitsForIt) {
  t->core.OsKind = 1;
  fake.processes.StartChild(60000, 0);  // started earlier, still running
  // The tool's process appears only when the command is executed, so the wait has to tell it from
  // the child that was already running.
  fake.shell.onExecute = [this] { fake.processes.StartChild(2000, 0); };
  Switch(1024, 32);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].verb, "Open");
  EXPECT_EQ(Executed()[0].file, "Rundll.exe");
  EXPECT_EQ(Executed()[0].parameters, "DeskCp16.dll,QUICKRES_RUNDLLENTRY 1024x768x32");
  EXPECT_EQ(Executed()[0].showCommand, 1);
  // The test clock starts at 8 hours, 28800000 ms. The tool ends 2 seconds later; waiting for the
  // older child would take 60.
  EXPECT_GE(fake.clock.nowMs, 8LL * 3600 * 1000 + 2000);  // waited for the tool,
  EXPECT_LT(fake.clock.nowMs, 8LL * 3600 * 1000 + 5000);  // not for the older program
  // The tool does not replace the normal request, which still follows exactly once.
  EXPECT_EQ(Changes().size(), 1u);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_TRUE(PollOn());
}

TEST_F(Display, TheNtFamilyAndSameDepthSwitchesNeedNoQuickRes) {
  Switch(1024, 32);
  t->core.OsKind = 1;
  // The order matters: the first switch has left the screen at 32 bits, so this one changes the
  // size only and needs no tool even on Windows 9x.
  Switch(800, 32);
  EXPECT_TRUE(Executed().empty());
  EXPECT_EQ(Changes().size(), 2u);
}

// A change of colour depth reads the options again, except the recovery at
// start-up, which comes before any options have been read.
TEST_F(Display, ADepthSwitchReadsTheOptionsAgainButNotAtStart) {
  t->options.ProgHerstart[0] = "C:\\bye.exe";  // reading the options clears it first
  fake.PutFile(kItemFile, "1024\r\n32\r\n");
  List();
  CheckDisplayRecoveryAtStart(*t);
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(t->options.ProgHerstart[0], "C:\\bye.exe");
  // The recovery has put the screen at 32 bits, so asking for 16 is a real change of depth.
  int depth = 16;
  ChangeDisplayMode(*t, 800, depth);
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(t->options.ProgHerstart[0], "");
}

struct RestartCase {
  int result;
  bool restarts;
};

class DisplayRestart : public ::testing::TestWithParam<RestartCase> {};

// With WijzigStart a change of depth may restart Windows, but only when the
// system asks for it; a refused mode is a failure like any other.
TEST_P(DisplayRestart, OnlyTheSystemsRestartAnswerRestartsWindows) {
  DisplayFixture f;
  f.t->options.WijzigStart = 1;
  f.fake.displaySettings.result = GetParam().result;
  f.Switch(1024, 32);
  EXPECT_EQ(f.fake.log.Contains("ExitWindowsEx 2"), GetParam().restarts);
  // The line above looks for a restart with flag 2; this one also catches a call with any other
  // flag when none is due.
  EXPECT_EQ(f.fake.log.Contains("ExitWindowsEx"), GetParam().restarts);
  EXPECT_EQ(f.t->core.Ending, GetParam().restarts);
  EXPECT_EQ(f.Changes().size(), 1u);
  // The mode left is saved whatever the system answers, refusals included.
  EXPECT_EQ(f.fake.FileContent(kUndoFile), "800\r\n16\r\n");
  if (!GetParam().restarts) {
    EXPECT_TRUE(f.UndoOn());
  }
}

// 1 is the system's request for a restart, 0 is success and the negative values are refusals.
INSTANTIATE_TEST_SUITE_P(Results, DisplayRestart,
                         ::testing::Values(RestartCase{1, true}, RestartCase{0, false}, RestartCase{-1, false},
                                           RestartCase{-2, false}, RestartCase{-3, false}, RestartCase{-5, false}));

TEST_F(Display, WithoutWijzigStartNoResultRestartsWindows) {
  // The same answer as the restarting case above, so the option alone makes the difference.
  fake.displaySettings.result = display_change::Restart;
  Switch(1024, 32);
  EXPECT_FALSE(fake.log.Contains("ExitWindowsEx"));
}

// --- recovery files -------------------------------------------------------------------

TEST_F(Display, AnItemModeLeftAtStartIsSwitchedBackAndTheFileDeleted) {
  fake.PutFile(kItemFile, "1024\r\n16\r\n");
  List();
  CheckDisplayRecoveryAtStart(*t);
  ASSERT_EQ(Changes().size(), 1u);
  EXPECT_EQ(Changes()[0].width, 1024u);
  EXPECT_EQ(Changes()[0].height, 768u);
  EXPECT_EQ(Changes()[0].bits, 16u);
  // Left in place, the file would cause the same switch at every start.
  EXPECT_FALSE(Exists(kItemFile));
}

// The program ended inside the undo window: the next start goes back to
// the mode left, and a switch back (an undo, a return from an item's mode)
// is never undone at a start after it.
TEST_F(Display, ASwitchWhoseWindowHadNotPassedIsUndoneAtTheNextStart) {
  Switch(1024, 32);
  fake.clock.Advance(3000);  // ended here
  DisplayFixture next;
  next.fake.PutFile(kUndoFile, fake.FileContent(kUndoFile));
  next.fake.system.screen = fake.system.screen;
  next.List();
  CheckDisplayRecoveryAtStart(*next.t);
  ASSERT_EQ(next.Changes().size(), 1u);
  EXPECT_EQ(next.Changes()[0].width, 800u);
  EXPECT_EQ(next.Changes()[0].bits, 16u);
  EXPECT_FALSE(next.Exists(kUndoFile));
  // Ended again inside the window of that switch back: nothing to undo.
  next.t = std::make_unique<Tovrek>(next.fake.platform);
  next.t->core.AppFolder = kAppFolder;
  next.List();
  CheckDisplayRecoveryAtStart(*next.t);
  EXPECT_EQ(next.Changes().size(), 1u);
}

TEST_F(Display, BothFilesAtStartEndInTheModeBeforeTheItem) {
  fake.PutFile(kUndoFile, "1024\r\n32\r\n");
  fake.PutFile(kItemFile, "640\r\n16\r\n");
  List();
  CheckDisplayRecoveryAtStart(*t);
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[1].width, 640u);
  EXPECT_EQ(fake.system.screen.width, 640);
  EXPECT_FALSE(Exists(kUndoFile));
  EXPECT_FALSE(Exists(kItemFile));
}

struct BadFileCase {
  const char* content;
};

class DisplayBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(DisplayBadFile, IsDeletedWithoutASwitch) {
  DisplayFixture f;
  f.fake.PutFile(kItemFile, GetParam().content);
  f.List();
  CheckDisplayRecoveryAtStart(*f.t);
  EXPECT_TRUE(f.Changes().empty());
  EXPECT_FALSE(f.Exists(kItemFile));
}

// Zero width, zero depth, no numbers, a missing second line, an unlisted mode, an empty file and a
// width too large for a 32-bit int. Each must be deleted too, or it would be read again at the
// next start.
INSTANTIATE_TEST_SUITE_P(Contents, DisplayBadFile,
                         ::testing::Values(BadFileCase{"0\r\n16\r\n"}, BadFileCase{"1024\r\n0\r\n"},
                                           BadFileCase{"wide\r\ndeep\r\n"}, BadFileCase{"1600\r\n"},
                                           BadFileCase{"1600\r\n32\r\n"}, BadFileCase{""},
                                           BadFileCase{"99999999999\r\n16\r\n"}));

TEST_F(Display, NoRecoveryFileNoSwitch) {
  List();
  CheckDisplayRecoveryAtStart(*t);
  EXPECT_TRUE(Changes().empty());
}

// --- the display cascade ------------------------------------------------------------------

TEST_F(Display, TheCascadeEnablesListedModesAndTicksTheCurrentOne) {
  List();
  fake.displaySettings.screenSaverActive = true;
  const DisplayMenuState s = UpdateDisplayMenu(*t);
  // The positions checked fit six sizes to a depth: 10 is 1 * 6 + 4 and 23 is 3 * 6 + 5.
  EXPECT_EQ(s.modes[0].caption, "640 x 480 x 8");
  EXPECT_EQ(s.modes[10].caption, "1280 x 1024 x 16");
  EXPECT_EQ(s.modes[23].caption, "1600 x 1200 x 32");
  std::vector<std::string> enabled, checked;
  for (const auto& e : s.modes) {
    if (e.enabled) enabled.push_back(e.caption);
    if (e.checked) checked.push_back(e.caption);
  }
  // Compared as whole lists, so an extra entry or a changed order fails as well. Modes listed at
  // two rates appear once.
  EXPECT_EQ(enabled, (std::vector<std::string>{"640 x 480 x 16", "800 x 600 x 16", "1024 x 768 x 16",
                                               "640 x 480 x 32", "800 x 600 x 32", "1024 x 768 x 32"}));
  EXPECT_EQ(checked, (std::vector<std::string>{"800 x 600 x 16"}));
  EXPECT_TRUE(s.refreshEnabled);
  EXPECT_TRUE(s.screenSaverEnabled);
  EXPECT_EQ(s.refreshCaption, t->Text(986) + " - " + t->Text(987));
}

TEST_F(Display, AChosenRateDisablesModesWithoutItButKeepsTheTick) {
  // These two are the only modes at 85 Hz, so with that rate chosen just they stay enabled.
  fake.displaySettings.modes.push_back({1024, 768, 32, 85, 0});
  fake.displaySettings.modes.push_back({800, 600, 32, 85, 0});
  fake.system.screen = {15, 800, 600, 16};
  List();
  t->options.Frequenties = 85;
  DisplayMenuState s = UpdateDisplayMenu(*t);
  std::vector<std::string> enabled;
  for (const auto& e : s.modes)
    if (e.enabled) enabled.push_back(e.caption);
  EXPECT_EQ(enabled, (std::vector<std::string>{"800 x 600 x 32", "1024 x 768 x 32"}));
  EXPECT_TRUE(s.modes[7].checked);  // 800 x 600 x 16, though disabled
  EXPECT_EQ(s.refreshCaption, t->Text(986) + " - 85 Hz");
  // Windows 9x has no rates: the setting does not count, and the cascade is off.
  t->core.OsKind = 1;
  // The modes are not listed again; the changed OsKind alone makes the cascade ignore the rate
  // still set to 85.
  s = UpdateDisplayMenu(*t);
  EXPECT_TRUE(s.modes[7].enabled);
  EXPECT_FALSE(s.refreshEnabled);
}

TEST_F(Display, ACascadeEntryIsParsedBackFromItsCaption) {
  List();
  // The caption is all that is passed, so the form the cascade builds, width x height x depth, and
  // this parsing must change together.
  ChooseDisplayModeEntry(*t, "1024 x 768 x 32");
  ChooseDisplayModeEntry(*t, "640 x 480 x 16");
  ASSERT_EQ(Changes().size(), 2u);
  EXPECT_EQ(Changes()[0].width, 1024u);
  EXPECT_EQ(Changes()[0].bits, 32u);
  EXPECT_EQ(Changes()[1].width, 640u);
  EXPECT_EQ(Changes()[1].bits, 16u);
}

TEST_F(Display, DisplayPropertiesAndTheScreenSaver) {
  OpenDisplayProperties(*t);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].file, "rundll32.exe");
  EXPECT_EQ(Executed()[0].parameters, "shell32.dll,Control_RunDLL desk.cpl");
  EXPECT_EQ(Executed()[0].showCommand, 1);
  StartScreenSaver(*t);
  EXPECT_EQ(fake.displaySettings.screenSaverStarts, 1);
}

}  // namespace
}  // namespace tovrek
