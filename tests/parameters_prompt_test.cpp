// The parameters prompt: its texts, refusing the field separator, Cancel,
// and the state around the modal show.
#include <gtest/gtest.h>

#include "core/tovrek.h"
#include "dialogs/parameters_prompt.h"
#include "launch_fixture.h"

namespace tovrek {
namespace {

class ParametersPrompt : public ::testing::Test, public LaunchFixture {};

TEST_F(ParametersPrompt, ShowsTheTextsOfItsPurpose) {
  // The window caption is used just as the caller gives it, blank included, while the label above
  // the text box follows from the purpose.
  FrmParameters prompt(*t, PromptPurpose::Parameters, " Parameters for Editor", "a.txt");
  EXPECT_EQ(prompt.Name(), "FrmParameters");
  EXPECT_EQ(prompt.caption, " Parameters for Editor");
  EXPECT_EQ(prompt("FrmParams").caption, " Parameters for this start: ");
  EXPECT_EQ(prompt("TxtParameters").text, "a.txt");
  EXPECT_EQ(prompt("CmdOK").caption, "&OK");
  EXPECT_EQ(prompt("CmdAnnuleer").caption, "&Cancel");
  EXPECT_EQ(prompt("CmdHelp").caption, "?");
  EXPECT_EQ(prompt("CmdHelp").toolTip, " Help ");

  FrmParameters name(*t, PromptPurpose::WebShortcutName, "New web shortcut", "");
  EXPECT_EQ(name("FrmParams").caption, " Name of the web shortcut: ");
}

// A text with "><" would split into two fields once stored in an item line. Only the two
// characters side by side are refused: "a> <b", with a blank between, is accepted and closes the
// prompt.
TEST_F(ParametersPrompt, RefusesTheFieldSeparatorAndStaysOpen) {
  FrmParameters prompt(*t, PromptPurpose::Parameters, "", "");
  prompt("TxtParameters").text = "a><b";
  prompt.CmdOK_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "The text cannot hold \"><\".");
  EXPECT_FALSE(prompt.IsUnloaded());
  EXPECT_EQ(prompt.Answer(), "a><b");  // nothing typed is lost

  prompt("TxtParameters").text = "a> <b";
  prompt.CmdOK_Click();
  EXPECT_TRUE(prompt.IsUnloaded());
  EXPECT_EQ(prompt.Answer(), "a> <b");
}

TEST_F(ParametersPrompt, CancelAndTheCloseBoxEmptyTheText) {
  FrmParameters prompt(*t, PromptPurpose::Parameters, "", "a.txt");
  prompt.CmdAnnuleer_Click();
  EXPECT_TRUE(prompt.IsUnloaded());
  EXPECT_EQ(prompt.Answer(), "");

  // A second prompt is needed because the first is already unloaded. Its close box must give the
  // same empty answer as Cancel.
  FrmParameters closed(*t, PromptPurpose::Parameters, "", "a.txt");
  closed.QueryClose();
  EXPECT_TRUE(closed.IsUnloaded());
  EXPECT_EQ(closed.Answer(), "");
}

TEST_F(ParametersPrompt, RunsModallyWithThePollTimerOffAndDropsRefused) {
  // The timer has to run beforehand, or finding it off inside the prompt would prove nothing.
  fake.clock.Start(TimerId::Poll, 50);
  bool registered = false;
  // The script runs while AskInPrompt is still showing the form, so it can see state that exists
  // only during the show. It may capture the local flag by reference because the test outlives the
  // call.
  fake.forms.scripts["FrmParameters"] = [&](Form& form) {
    registered = t->openDialogs[static_cast<size_t>(DialogKind::ParametersPrompt)] == &form;
    EXPECT_FALSE(PollOn());
    // Here 0 refuses drops and 1 accepts them; the mode goes back to 1 once the prompt has closed.
    EXPECT_EQ(t->bar.OLEDropMode, 0);
    form("TxtParameters").text = "b.txt";
    form("CmdOK").onClick();
  };
  EXPECT_EQ(AskInPrompt(*t, PromptPurpose::Parameters, "caption", "a.txt"), "b.txt");
  EXPECT_TRUE(registered);
  // The entry is cleared after the show, so no pointer to the finished form stays behind.
  EXPECT_EQ(t->openDialogs[static_cast<size_t>(DialogKind::ParametersPrompt)], nullptr);
  EXPECT_EQ(t->bar.OLEDropMode, 1);
  EXPECT_FALSE(PollOn());  // the caller goes on with the launch

  // While locked, drops stay refused after the prompt.
  t->bar.Locked = true;
  // A locked bar already refuses drops. Setting the mode back to 1 without looking at Locked would
  // open the bar to drops again.
  t->bar.OLEDropMode = 0;
  fake.forms.scripts["FrmParameters"] = [](Form& form) { form("CmdOK").onClick(); };
  AskInPrompt(*t, PromptPurpose::Parameters, "caption", "a.txt");
  EXPECT_EQ(t->bar.OLEDropMode, 0);
}

}  // namespace
}  // namespace tovrek
