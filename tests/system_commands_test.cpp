// Ending Windows, help pages, dial-up and the refresh-rate dialog.
#include <gtest/gtest.h>

#include "actions/dial_up.h"
#include "actions/help_pages.h"
#include "actions/leave_windows.h"
#include "dialogs/refresh_rate_dialog.h"
#include "launch_fixture.h"
#include "widgets/form_model.h"

namespace tovrek {
namespace {

// Not a test class itself, so a test can build a separate SystemFixture for each row of a table
// and start it with an empty call log and default options.
class SystemFixture : public LaunchFixture {
 public:
  // Writes the module file again with two texts added after those of LaunchModule. Text 125 is the
  // message the help tests expect in the warning box.
  SystemFixture() { fake.PutFile(kTestModule, LaunchModule() + "125 The help page cannot be shown.\r\n983 Rate\r\n"); }
  // The calls of interest, in order.
  std::vector<std::string> Steps() {
    // Filters the log by the start of the call, so arguments such as the exit flags stay in the
    // result. No name in the list begins another one, so a call is added at most once.
    std::vector<std::string> out;
    for (const auto& c : fake.log.calls)
      for (const char* p : {"TrayDelete", "EnableShutdownPrivilege", "ShellExecute", "DestroyMainWindows",
                            "ExitWindowsEx", "EndProcess"})
        if (c.rfind(p, 0) == 0) out.push_back(c);
    return out;
  }
};

class SystemCommands : public ::testing::Test, public SystemFixture {};

// --- ending Windows ------------------------------------------------------------

TEST_F(SystemCommands, LeaveWindowsStepsInOrderWithTheFlagsOfEachMode) {
  // The number is the flags argument of ExitWindowsEx: 0 for log off, 13 for shut down, 2 for
  // restart. The tray tests expect the same numbers from the modifier keys.
  const struct {
    EndMode mode;
    const char* exitCall;
  } cases[] = {{EndMode::LogOff, "ExitWindowsEx 0"}, {EndMode::ShutDown, "ExitWindowsEx 13"},
               {EndMode::Restart, "ExitWindowsEx 2"}};
  for (const auto& c : cases) {
    // LeaveWindows sets Ending and adds to the log, so a shared program would carry the steps of
    // one row into the next.
    SystemFixture f;
    LeaveWindows(*f.t, c.mode);
    // The whole list is compared, so the order counts: Windows NT refuses a shutdown or restart
    // without the privilege, and nothing can follow EndProcess. It also shows that no ShellExecute
    // is made while ProgHerstart is empty.
    EXPECT_EQ(f.Steps(), (std::vector<std::string>{"TrayDelete", "EnableShutdownPrivilege", "DestroyMainWindows",
                                                   c.exitCall, "EndProcess"}));
    EXPECT_EQ(f.fake.media.commands, (std::vector<std::string>{"close all"}));
    EXPECT_TRUE(f.t->core.Ending);
  }
}

TEST_F(SystemCommands, TheProgramForTheModeRunsFirstAndIsWaitedFor) {
  // ProgHerstart is indexed by mode: these tests use 0 for log off, 1 for shut down and 2 for
  // restart. The spaces around the path must be gone by the time it is executed.
  t->options.ProgHerstart[2] = "  C:\\Tools\\backup.exe  ";
  fake.processes.StartChild(60000, 0);  // an earlier launch, still running
  // The child starts inside the execute call, so it is newer than the 60000 ms one, and the wait
  // must pick this one.
  fake.shell.onExecute = [this] { fake.processes.StartChild(3000, 0); };
  const int64_t before = fake.clock.nowMs;
  LeaveWindows(*t, EndMode::Restart);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].verb, "Open");
  EXPECT_EQ(Executed()[0].file, "C:\\Tools\\backup.exe");
  EXPECT_EQ(Executed()[0].showCommand, 1);
  // The wait lasts at least the child's 3000 ms. The upper bound leaves room for the polling step
  // and would fail if the older child were followed instead.
  EXPECT_GE(fake.clock.nowMs - before, 3000);
  EXPECT_LT(fake.clock.nowMs - before, 6000);
  EXPECT_EQ(Steps().back(), "EndProcess");
  EXPECT_TRUE(fake.log.Contains("ExitWindowsEx 2"));
}

// On NT 4 with AutoActiveer a launch waits for a tray click; with the icon
// already gone the wait follows the process, or it would never end.
TEST_F(SystemCommands, OnNt4WithAutoActiveerTheWaitStillEndsWithTheProcess) {
  t->core.OsKind = 2;
  t->options.AutoActiveer = 1;
  t->options.ProgHerstart[0] = "C:\\Tools\\bye.exe";
  fake.shell.onExecute = [this] { fake.processes.StartChild(2000, 0); };
  LeaveWindows(*t, EndMode::LogOff);
  // Takes 28,800,000 ms, eight hours, as the start of the fake clock. A different start, or time
  // passing in the fixture, would shift the result out of the range checked below.
  const int64_t waited = fake.clock.nowMs - 8LL * 3600 * 1000;
  EXPECT_GE(waited, 2000);
  EXPECT_LT(waited, 5000);
  EXPECT_TRUE(fake.log.Contains("FindLastChildProcess ProcessList"));
  EXPECT_TRUE(fake.log.Contains("ExitWindowsEx 0"));
}

TEST_F(SystemCommands, AProgramThatWillNotStartIsTriedWithoutVerbThenSkipped) {
  t->options.ProgHerstart[1] = "C:\\Tools\\gone.exe";
  // ShellExecute reports success with a value above 32, so 2 is a failure. It holds for both
  // attempts.
  fake.shell.executeResult = 2;
  LeaveWindows(*t, EndMode::ShutDown);
  ASSERT_EQ(Executed().size(), 2u);
  EXPECT_EQ(Executed()[1].verb, "");
  // With nothing started there is no process to look for, and ending Windows goes on at once.
  EXPECT_FALSE(fake.log.Contains("FindLastChildProcess"));
  EXPECT_TRUE(fake.log.Contains("ExitWindowsEx 13"));
}

TEST_F(SystemCommands, ARefusedEndStillEndsTheProgram) {
  fake.session.complies = false;
  LeaveWindows(*t, EndMode::ShutDown);
  EXPECT_TRUE(fake.system.ended);
}

// --- help pages ----------------------------------------------------------------------

TEST_F(SystemCommands, HelpOpensThePageInItsViewerAtTheAnchor) {
  fake.PutFile("C:\\Tovrek\\Help\\002.htm", "<html>");
  fake.shell.associations["C:\\Tovrek\\Help\\002.htm"] = "C:\\Browser\\view.exe";
  // Set to another folder first, so the last check proves that ShowHelp moved it to the program's
  // folder.
  fake.files.SetCurrentFolder("C:\\Windows");
  ShowHelp(*t, "002", "#009");
  // The viewer is looked up by the bare file path. The anchor is joined on later, in the
  // parameter, because a path ending in #009 names no file.
  EXPECT_TRUE(fake.log.Contains("FindExecutable C:\\Tovrek\\Help\\002.htm []"));
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].verb, "Open");
  // The viewer and the page are both quoted, which keeps a path with spaces in one piece.
  EXPECT_EQ(Executed()[0].file, "\"C:\\Browser\\view.exe\"");
  EXPECT_EQ(Executed()[0].parameters, "\"C:\\Tovrek\\Help\\002.htm#009\"");
  EXPECT_EQ(Executed()[0].showCommand, 3);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(fake.files.currentFolder, kAppFolder);
}

TEST_F(SystemCommands, HelpThatCannotBeShownSaysSo) {
  // Each row breaks one link of the chain: the page, its viewer, or the start of the viewer. The
  // value 42 counts as a successful start and 2 as a failed one.
  const struct {
    const char* name;
    bool pageThere, viewerKnown;
    int startResult;
  } cases[] = {{"missing page", false, true, 42}, {"no viewer", true, false, 42}, {"viewer fails", true, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SystemFixture f;
    if (c.pageThere) f.fake.PutFile("C:\\Tovrek\\Help\\003.htm", "");
    if (c.viewerKnown) f.fake.shell.associations["C:\\Tovrek\\Help\\003.htm"] = "C:\\v.exe";
    f.fake.shell.executeResult = c.startResult;
    f.fake.files.SetCurrentFolder("C:\\Windows");
    ShowHelp(*f.t, "003", "");
    ASSERT_EQ(f.Boxes().size(), 1u);
    EXPECT_EQ(f.Boxes()[0].text, "The help page cannot be shown.");
    EXPECT_EQ(f.Boxes()[0].icon, BoxIcon::Warning);
    // The current folder is changed even when no page could be shown.
    EXPECT_EQ(f.fake.files.currentFolder, kAppFolder);
  }
}

// --- dial-up -----------------------------------------------------------------------------

TEST_F(SystemCommands, NoPhonebookEntriesGiveMinusOne) {
  EXPECT_FALSE(HasDialUpEntry(*t));
  EXPECT_EQ(t->dialUp.M, -1);
  // The explicit length of 9 keeps the zero byte and the junk behind it in the string. The entry
  // must come back cut at that zero, as "Home".
  fake.remoteAccess.entries = {"Work", std::string("Home\0junk", 9)};
  fake.remoteAccess.connected = true;
  fake.remoteAccess.currentConnection = "Work";
  // The phonebook is read again here; the empty answer of the first call is not kept.
  EXPECT_TRUE(HasDialUpEntry(*t));
  EXPECT_EQ(t->dialUp.M, 1);
  EXPECT_EQ(t->dialUp.DialUpEntries, (std::vector<std::string>{"Work", "Home"}));
  EXPECT_TRUE(t->dialUp.Connected);
  EXPECT_EQ(t->dialUp.CurrentConnection, "Work");
  EXPECT_EQ(CurrentConnection(*t), "Work");
  // CurrentConnection asks anew, so the "Work" stored a moment ago is not returned after the line
  // drops.
  fake.remoteAccess.connected = false;
  EXPECT_EQ(CurrentConnection(*t), "");
  EXPECT_EQ(PhonebookEntries(*t).size(), 2u);
}

TEST_F(SystemCommands, DiallingTakesDialFlagsAndHangingUpEveryConnection) {
  t->options.DialFlags = 2;
  DialInternet(*t);
  DialEntry(*t, "Work");
  // The bar's window handle is the first argument of InternetDial. DialInternet names no entry,
  // hence the empty brackets.
  const std::string bar = std::to_string(fake.barWindows.Ref(BarWindow::FrmTovrek));
  EXPECT_TRUE(fake.log.Contains("InternetDial " + bar + " [] 2"));
  EXPECT_TRUE(fake.log.Contains("InternetDial " + bar + " [Work] 2"));
  fake.remoteAccess.connections = {11, 12};
  HangUpAll(*t);
  EXPECT_EQ(fake.log.Count("RasHangUp"), 2);
  // The log is cumulative, so a count that stays at 2 means that a failed enumeration hangs up
  // nothing, although two connections are still listed.
  fake.remoteAccess.enumFails = true;
  HangUpAll(*t);
  EXPECT_EQ(fake.log.Count("RasHangUp"), 2);
}

// --- the refresh-rate dialog --------------------------------------------------------------

TEST_F(SystemCommands, TheRefreshRateDialogOffersTheRatesAndSavesTheChoice) {
  t->display.RefreshRates = {60, 75, 85};
  // Marks the modes as listed, so that the rates set above are used and not replaced by a fresh
  // listing.
  t->display.ModesListed = true;
  t->options.Frequenties = 75;
  std::vector<std::string> offered;
  // Starts at -2 because -1 is a list's usual value for no selection; a script that never ran can
  // then be told apart.
  int selected = -2;
  // The script plays the user while the dialog is open. The stored 75 should be preselected at
  // index 1, and index 2 picks 85.
  fake.forms.scripts["FrmFrequentie"] = [&](Form& f) {
    offered = f("CmbFrequenties").list;
    selected = f("CmbFrequenties").listIndex;
    f("CmbFrequenties").listIndex = 2;
    static_cast<FrmFrequentie&>(f).CmdOK_Click();
  };
  ChooseRefreshRateInDialog(*t);
  EXPECT_EQ(offered, (std::vector<std::string>{"60", "75", "85"}));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(t->options.Frequenties, 85);
  EXPECT_FALSE(fake.FileContent(t->options.OptionsFile).empty());

  // Cancel after moving to index 0 must leave 85 in the options, not 60.
  fake.forms.scripts["FrmFrequentie"] = [](Form& f) {
    f("CmbFrequenties").listIndex = 0;
    static_cast<FrmFrequentie&>(f).CmdAnnuleer_Click();
  };
  ChooseRefreshRateInDialog(*t);
  EXPECT_EQ(t->options.Frequenties, 85);
}

// Only the first activation brings the dialog to the top and gives it the
// program's pointer; coming back to it later changes neither.
TEST_F(SystemCommands, TheRefreshRateDialogComesToTheTopOnItsFirstActivationOnly) {
  t->display.RefreshRates = {60};
  t->display.ModesListed = true;
  t->bar.CustomCursor = 77;
  // Window 500 plays the dialog's window: the calls counted below must name it, and
  // LastFrontWindow must end up holding it.
  fake.windows.shown.insert(500);
  fake.windows.foreground = 500;
  fake.forms.scripts["FrmFrequentie"] = [&](Form& f) {
    // Showing the dialog has already activated it once, so this is the second activation. The
    // counts of 1 below fail if it repeats the work.
    f.Activate();  // back from another window
    for (const char* name : {"CmbFrequenties", "CmdOK", "CmdAnnuleer", "CmdHelp"})
      EXPECT_EQ(f(name).pointer, Pointer::FormClass) << name;  // the cursor chosen in the options
    static_cast<FrmFrequentie&>(f).CmdAnnuleer_Click();
  };
  fake.log.calls.clear();
  ChooseRefreshRateInDialog(*t);
  EXPECT_EQ(fake.log.Count("SetZOrder 500 topmost"), 1);
  EXPECT_EQ(fake.log.Count("SetClassCursor 500 77"), 1);
  EXPECT_EQ(t->bar.LastFrontWindow, 500u);
  // This dialog is constructed but not shown, so its frame edge comes from the constructor.
  FrmFrequentie dialog(*t);
  EXPECT_EQ(dialog.frameEdge, 9);
}

}  // namespace
}  // namespace tovrek
