#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "bar/hot_keys.h"
#include "bar/system_hot_keys.h"
#include "core/mixer.h"
#include "nav_fixture.h"

namespace tovrek {
namespace {

// Virtual key codes of the function keys are consecutive, so F1 + 9 is F10 and F1 + 11 is F12.
constexpr int kF10 = vk::F1 + 9, kF12 = vk::F1 + 11;

// Both timers run; the pointer rests in the middle of the screen, away from
// every bar's zone.
class HotKeys : public ::testing::Test, public NavFixture {
 public:
  HotKeys() {
    // The interval must equal the step in Tick; with a longer one a Tick could pass without the
    // hot-key timer running.
    fake.clock.Start(TimerId::HotKeys, 50);
    fake.input.cursor = {500, 400};
  }
  // Holds exactly these keys.
  void HoldOnly(std::initializer_list<int> keys) {
    // All 256 codes are released first, otherwise keys of an earlier call would still count as
    // held modifiers.
    for (int k = 0; k < 256; ++k) fake.input.Hold(k, false);
    for (int k : keys) fake.input.Hold(k);
  }
  void HoldProgramKeysAnd(int key) { HoldOnly({vk::Control, vk::Menu, vk::Shift, key}); }
  // One tick of each timer.
  void Tick() { fake.clock.Advance(50); }
  // Sneltoets has eight fixed places: LW in 0-1, RW in 2-3, S in 4, C in 5, A in 6 and the key
  // itself in 7. A blank place means that modifier must not be held.
  Item& PutWithHotKey(int slot, const std::string& name, const std::string& Sneltoets) {
    Item& item = PutNamed(slot, name);
    item.Sneltoets = Sneltoets;
    return item;
  }
  // Gives the files in the order they were launched, counted from the last time the record was
  // cleared.
  std::vector<std::string> Launched() const {
    std::vector<std::string> out;
    for (const auto& e : fake.shell.executed) out.push_back(e.file);
    return out;
  }
};

// ---- Item hot keys -------------------------------------------------------------

TEST_F(HotKeys, AnItemHotKeyLaunchesOnlyWithExactlyItsModifiers) {
  struct Case {
    const char* Sneltoets;
    std::vector<int> held;
    bool launches;
  };
  // "    SC X" has S in place 4, C in 5 and X in 7: Shift, Control and X launch it, while Menu
  // held as well fills place 6 and the match fails. The last row shows that an all-blank hot key
  // is no hot key for the space bar.
  const Case cases[] = {
      {"       5", {'5'}, true},
      {"       5", {vk::Control, '5'}, false},
      {"      AX", {vk::Menu, 'X'}, true},
      {"      AX", {vk::Menu, vk::Shift, 'X'}, false},
      {"    SC X", {vk::Shift, vk::Control, 'X'}, true},
      {"    SC X", {vk::Shift, vk::Control, vk::Menu, 'X'}, false},
      {"    SC X", {vk::Shift, vk::Control, 'Y'}, false},
      {"     CAX", {vk::Control, vk::Menu, vk::Shift, 'X'}, false},
      {"LW     Q", {vk::LWin, 'Q'}, true},
      {"LW     Q", {vk::RWin, 'Q'}, false},
      {"  RW   7", {vk::RWin, '7'}, true},
      {"  RW   7", {vk::LWin, vk::RWin, '7'}, false},
      {"LWRWSCAZ", {vk::LWin, vk::RWin, vk::Shift, vk::Control, vk::Menu, 'Z'}, true},
      {"        ", {vk::Space}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.Sneltoets + "'");
    // The cases share one fixture, so launches of the previous case would be counted again.
    fake.shell.executed.clear();
    PutWithHotKey(12, "x", c.Sneltoets);
    HoldOnly({});
    // The held keys are added one by one because HoldOnly takes an initializer list, which a
    // vector cannot be turned into.
    for (int k : c.held) fake.input.Hold(k);
    Tick();
    EXPECT_EQ(Launched(), c.launches ? std::vector<std::string>{"C:\\Apps\\x.exe"} : std::vector<std::string>{});
    EXPECT_FALSE(t->bar.BarShown);
    EXPECT_FALSE(t->bar.HotKeyLaunch);
  }
}

TEST_F(HotKeys, EveryItemWithTheKeyLaunchesInSlotOrderAndOnlyTheLowestHeldKeyCounts) {
  // The slots are filled out of order, so the launch order checked below can only come from the
  // slot numbers.
  PutWithHotKey(30, "late", "    S  A");
  PutWithHotKey(5, "early", "    S  A");
  PutWithHotKey(7, "bee", "    S  B");
  // 'A' is 65 and 'B' is 66, so A is the key that counts and "bee" stays out, although B is named
  // first here.
  HoldOnly({vk::Shift, 'B', 'A'});
  Tick();
  EXPECT_EQ(Launched(), (std::vector<std::string>{"C:\\Apps\\early.exe", "C:\\Apps\\late.exe"}));
  Tick();  // still held: matched again
  // Two items launched on each of two ticks make four.
  EXPECT_EQ(Launched().size(), 4u);
}

TEST_F(HotKeys, ALowerHeldKeyThatNoItemNamesStillCounts) {
  PutWithHotKey(7, "bee", "    S  B");
  // '4' is 52, below 'B' at 66, so the tick looks for Shift+4 and finds no item. 'Z' further down
  // is 90, so there B is the lowest and its item launches.
  HoldOnly({vk::Shift, 'B', '4'});
  Tick();
  EXPECT_TRUE(Launched().empty());
  HoldOnly({vk::Shift, 'B', 'Z'});
  Tick();
  EXPECT_EQ(Launched(), std::vector<std::string>{"C:\\Apps\\bee.exe"});
}

TEST_F(HotKeys, AModifierPlaceCountsAsSetWhateverItHolds) {
  // L alone fills the left Windows place just as LW does, and both strings have place 6 filled.
  // The second pair differs in which Windows place is filled, the third only in the case of the
  // key, which must be equal.
  EXPECT_TRUE(HotKeyMatches("L     CQ", "LW    CQ"));
  EXPECT_FALSE(HotKeyMatches("L     CQ", "  RW  CQ"));
  EXPECT_FALSE(HotKeyMatches("LW     q", "LW     Q"));
}

// ---- Bar, lock and menu keys ---------------------------------------------------

TEST_F(HotKeys, CtrlAltShiftAndADigitCallsUpThatBarAtOnce) {
  // A bar has ten slots, so slot 21 is the first of bar 3; without an item there the digit would
  // be passed over.
  PutNamed(21, "r");
  HoldProgramKeysAnd('3');
  Tick();
  // One pointer move is expected, and the bar must already be visible at the end of the same tick.
  EXPECT_EQ(fake.input.cursorMoves, (std::vector<Point>{{1024, 192}}));
  EXPECT_EQ(t->CurrentBar, 3);
  EXPECT_TRUE(t->bar.BarShown);
  EXPECT_TRUE(Visible(BarWindow::FrmTovrek));
  EXPECT_FALSE(t->bar.ForcedBar);
}

TEST_F(HotKeys, AnEmptyBarsDigitPassesToTheNextHeldDigitThenToTheItems) {
  PutNamed(41, "q");  // bar 5
  HoldOnly({vk::Control, vk::Menu, vk::Shift, '3', '5'});
  Tick();
  EXPECT_EQ(fake.input.cursorMoves, (std::vector<Point>{{768, 768}}));
  EXPECT_EQ(t->CurrentBar, 5);

  fake.input.cursorMoves.clear();
  // Slot 12 belongs to bar 2, so bar 3 is still empty and its digit is left for the item hot keys.
  PutWithHotKey(12, "three", "    SCA3");
  Show(5);
  t->bar.BarShown = false;
  // Back to the middle, since bar 5 was called up by sending the pointer to {768, 768}.
  fake.input.cursor = {500, 400};
  HoldProgramKeysAnd('3');
  Tick();
  EXPECT_TRUE(fake.input.cursorMoves.empty());
  EXPECT_EQ(Launched(), (std::vector<std::string>{"C:\\Apps\\three.exe"}));
}

TEST_F(HotKeys, LLocksUUnlocksAndHAsksForTheCommandMenuUnlessLocked) {
  PutNamed(21, "r");
  PutWithHotKey(12, "x", "      AX");

  HoldProgramKeysAnd('H');
  Tick();
  EXPECT_TRUE(t->poll.CommandMenuRequest);
  Tick();  // the poll loop takes the request
  HoldProgramKeysAnd('L');
  Tick();
  EXPECT_TRUE(t->bar.Locked);
  EXPECT_EQ(t->bar.OLEDropMode, 0);

  // Locked: no command menu, no bar by number; item hot keys launch once a tick.
  t->poll.CommandMenuRequest = false;
  HoldProgramKeysAnd('H');
  Tick();
  EXPECT_FALSE(t->poll.CommandMenuRequest);
  HoldProgramKeysAnd('3');
  Tick();
  EXPECT_TRUE(fake.input.cursorMoves.empty());
  EXPECT_FALSE(Visible(BarWindow::FrmTovrek));
  HoldOnly({vk::Menu, 'X'});
  Tick();
  // The record was never cleared in this test, so the single entry also shows that none of the
  // program keys before it launched anything.
  EXPECT_EQ(Launched().size(), 1u);

  HoldProgramKeysAnd('U');
  Tick();
  EXPECT_FALSE(t->bar.Locked);
  EXPECT_EQ(t->bar.OLEDropMode, 1);
  HoldProgramKeysAnd('3');
  Tick();
  EXPECT_EQ(t->CurrentBar, 3);
  EXPECT_TRUE(Visible(BarWindow::FrmTovrek));
}

// Unlocking and locking again work with the pointer at an edge too, with
// its bar shown or not.
TEST_F(HotKeys, WhileLockedUAndLWorkWithThePointerAtAnEdge) {
  PutNamed(1, "a");
  t->bar.Locked = true;
  fake.input.cursor = {100, 0};
  HoldOnly({});
  // A tick without keys lets the pointer's arrival at the edge be handled before the key is
  // pressed.
  Tick();
  HoldProgramKeysAnd('U');
  Tick();
  EXPECT_FALSE(t->bar.Locked);
  t->bar.Locked = true;
  HoldOnly({});
  fake.input.cursor = {8, 300};  // bar 8's edge, where nothing comes up
  Tick();
  HoldProgramKeysAnd('L');  // locked already: it stays so
  Tick();
  EXPECT_TRUE(t->bar.Locked);
  HoldProgramKeysAnd('U');
  Tick();
  EXPECT_FALSE(t->bar.Locked);
}

TEST_F(HotKeys, Muisklik3SwitchesEveryKeyOff) {
  t->options.Muisklik3 = 1;
  // A known mixer and a window under the pointer give the media keys and the 9 something to act
  // on, so that their silence below comes from Muisklik3 alone.
  KnowMixer(*t, true);
  PutNamed(21, "r");
  PutWithHotKey(12, "x", "      AX");
  fake.barWindows.windowAtPoint = 555;
  for (int key : {int{'L'}, int{'H'}, int{'3'}, int{'9'}, int{'D'}, vk::Right}) {
    SCOPED_TRACE(key);
    HoldProgramKeysAnd(key);
    const int64_t before = fake.clock.nowMs;
    Tick();
    // A handled media key would add its 200 ms pause to the 50 ms of the tick.
    EXPECT_EQ(fake.clock.nowMs - before, 50);  // no pause
  }
  HoldOnly({vk::Menu, 'X'});
  Tick();
  EXPECT_FALSE(t->bar.Locked);
  EXPECT_FALSE(t->poll.CommandMenuRequest);
  EXPECT_TRUE(fake.input.cursorMoves.empty());
  EXPECT_TRUE(Launched().empty());
  EXPECT_FALSE(fake.log.Contains("SetZOrder 555"));
  EXPECT_EQ(t->options.Focus2, 0);
}

// ---- Program keys of the hot-key timer -----------------------------------------

TEST_F(HotKeys, NineKeepsTheWindowUnderThePointerOnTopAndZeroLetsItGo) {
  fake.barWindows.windowAtPoint = 555;
  HoldProgramKeysAnd('9');
  Tick();
  EXPECT_TRUE(fake.log.Contains("SetZOrder 555 topmost"));
  HoldProgramKeysAnd('0');
  Tick();
  EXPECT_TRUE(fake.log.Contains("SetZOrder 555 notopmost"));
}

TEST_F(HotKeys, MediaKeysNeedAMixerAndWinOverTheOtherKeys) {
  fake.barWindows.windowAtPoint = 555;
  struct Case {
    int key;
    int pauseMs;
  };
  KnowMixer(*t, true);
  for (const Case c : {Case{vk::Left, 200}, Case{vk::Right, 200}, Case{'P', 200}, Case{'S', 200}, Case{vk::Up, 200},
                       Case{vk::Down, 200}, Case{kF10, 200}, Case{kF12, 0}}) {
    SCOPED_TRACE(c.key);
    // The 9 is held along with each media key as a witness: if the media key were passed over, the
    // 9 would leave a SetZOrder line in the log.
    HoldOnly({vk::Control, vk::Menu, vk::Shift, c.key, '9'});
    const int64_t before = fake.clock.nowMs;
    Tick();
    // The pause runs on the same fake clock, inside the tick. For a 200 ms key the time passed
    // must lie from 250 up to but not including 300, which leaves no room for a second pause; for
    // F12 it lies from 50 up to 100.
    EXPECT_GE(fake.clock.nowMs - before, 50 + c.pauseMs);
    EXPECT_LT(fake.clock.nowMs - before, 100 + c.pauseMs);
    EXPECT_FALSE(fake.log.Contains("SetZOrder"));  // the media key was the one handled
  }
  // Without a mixer the media key is passed over, and the 9 held with it takes effect.
  KnowMixer(*t, false);
  HoldOnly({vk::Control, vk::Menu, vk::Shift, vk::Right, '9'});
  Tick();
  EXPECT_TRUE(fake.log.Contains("SetZOrder 555 topmost"));
}

// The key stays held through the pause that follows it; the ticks that fall
// in the pause do not run again, so the setting changes once.
TEST_F(HotKeys, DTogglesTheDesktopIconsOnceAndSavesTheSetting) {
  HoldProgramKeysAnd('D');
  Tick();
  EXPECT_EQ(t->options.Focus2, 1);
  // One write shows that the key was handled once; Focus2 alone could not tell one change from
  // three.
  EXPECT_EQ(fake.registry.writes, 1);
  EXPECT_EQ(fake.registry.explorerPolicies["NoDesktop"], 1u);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Hidden);
  EXPECT_TRUE(fake.files.Exists(t->options.OptionsFile));
  HoldOnly({});
  Tick();
  HoldProgramKeysAnd('D');
  Tick();
  EXPECT_EQ(t->options.Focus2, 0);
  EXPECT_EQ(fake.desktop.icons, DesktopIcons::Shown);
}

// A sequence whose playlist timer has stopped is forgotten by the next tick;
// one still running, or any state while no mixer was found, is kept.
TEST_F(HotKeys, TheTickForgetsASequenceOnlyOnceItsTimerHasStopped) {
  const struct {
    bool mixer, timerOn, forgotten;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mixer) + " " + std::to_string(c.timerOn));
    KnowMixer(*t, c.mixer);
    if (c.timerOn)
      fake.clock.Start(TimerId::Playlist, 500);
    else
      fake.clock.Stop(TimerId::Playlist);
    MediaState& m = t->music;
    m.SequenceActive = m.PlaylistLoaded = m.PlayAsSequence = m.InOrder = true;
    m.EntryIndex = 2;
    m.SequenceName = "c:\\l.m3u";
    m.CurrentEntry = "c:\\2.mp3";
    TimerHotkey(*t);
    EXPECT_EQ(m.SequenceActive || m.PlaylistLoaded || m.PlayAsSequence || m.InOrder, !c.forgotten);
    EXPECT_EQ(m.EntryIndex, c.forgotten ? 0 : 2);
    EXPECT_EQ(m.SequenceName.empty() && m.CurrentEntry.empty(), c.forgotten);
  }
}

// ---- Drops and the lock --------------------------------------------------------

TEST_F(HotKeys, LockModeRefusesDropsWithOrWithoutAMixer) {
  for (bool mixer : {false, true}) {
    SCOPED_TRACE(mixer);
    KnowMixer(*t, mixer);
    t->bar.Locked = true;
    t->bar.OLEDropMode = 1;  // a dialog that closed switched them on
    // One tick is enough to bring the drop mode in line with the lock, whatever value it had
    // before.
    Tick();
    EXPECT_EQ(t->bar.OLEDropMode, 0);
    t->bar.Locked = false;
    Tick();
    EXPECT_EQ(t->bar.OLEDropMode, 1);
  }
}

TEST_F(HotKeys, ADialogThatRefusesDropsKeepsThemRefused) {
  KnowMixer(*t, true);
  t->bar.OLEDropMode = 0;  // the dialog's own setting while it is open
  // A stopped poll timer is what marks a dialog as open here; the hot-key timer runs on and must
  // leave the drop mode alone.
  fake.clock.Stop(TimerId::Poll);
  Tick();
  EXPECT_EQ(t->bar.OLEDropMode, 0);

  // Unlocked while a dialog is open: the drops wait until it has closed.
  t->bar.Locked = true;
  Tick();
  t->bar.Locked = false;
  Tick();
  EXPECT_EQ(t->bar.OLEDropMode, 0);
  fake.clock.Start(TimerId::Poll, 50);  // the dialog closes
  Tick();
  EXPECT_EQ(t->bar.OLEDropMode, 1);
}

}  // namespace
}  // namespace tovrek
