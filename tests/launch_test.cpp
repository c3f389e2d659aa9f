// NeemActie's decisions and LaunchItem's shell calls, messages, prompt,
// splash, inactive bar and own display mode.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "launch_fixture.h"
#include "widgets/form_model.h"

namespace tovrek {
namespace {

using Opt = std::optional<std::string>;

// LaunchFixture is not itself a gtest fixture, so the table-driven tests can build a new one for
// each row, while the TEST_F tests reach the same helpers as members.
class Launch : public ::testing::Test, public LaunchFixture {};

// --- what a click does -------------------------------------------------------

struct DispatchCase {
  // Shown through SCOPED_TRACE, so a failed check inside a shared helper still tells which row it
  // belongs to.
  const char* name;
  // Runs before the click and must fill slot 1, because the test clicks that slot for every row.
  std::function<void(LaunchFixture&)> arrange;
  // An action_shift value, handed to Act together with the button; button 1 is the left one and 2
  // the right one.
  int shift;
  int button;
  std::function<void(LaunchFixture&)> check;
};

// A folder item (or one whose program is missing) opens its folder menu:
// the user chooses the menu's top entry, which launches the item itself.
void ChooseTopEntry(LaunchFixture& f) {
  // The reply is queued before the click and ignores what the menu holds, so the choice is the
  // same for a folder, a bare drive and a missing program.
  f.fake.menus.scripts.push_back([](FakeMenus&, MenuSink&, const MenuTrack&) { return kFirstMenuId; });
}

// Has the signature of a row's check, so a row can name it directly. It looks at shell calls and
// property dialogs but not at message boxes; rows that care about those test them separately.
void NothingLaunched(LaunchFixture& f) {
  EXPECT_TRUE(f.Executed().empty());
  EXPECT_TRUE(f.fake.shell.propertiesShown.empty());
}

// The state expected once a question has been answered: the bar still up, its pause after a dialog
// set and the poll timer running again. It is the same for Yes and for No.
void BarKeptUp(LaunchFixture& f) {
  EXPECT_TRUE(f.t->bar.BarShown);
  EXPECT_EQ(f.t->bar.PauseAfterDialog, 2);
  EXPECT_TRUE(f.PollOn());
}

// Rows do not depend on each other or on their order. In this table the items put with a last
// argument of false are those whose program is not an existing file: spacers, the menu switch,
// bare drives and the missing program.
const DispatchCase kDispatchCases[] = {
    {"a plain click on a spacer only moves the highlight",
     [](LaunchFixture& f) {
       f.Put(1, "C:\\Spacer", "Spacer", false).Spatie = 1;
       // Set beforehand, so that the check proves the click leaves a shown bar alone.
       f.t->bar.BarShown = true;
     },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       EXPECT_TRUE(f.Boxes().empty());
       EXPECT_TRUE(f.t->bar.BarShown);
     }},
    {"Ctrl+Alt shows the properties of the program", [](LaunchFixture& f) { f.Put(1, "C:\\App\\edit.exe", "Editor"); },
     action_shift::Properties, 1,
     [](LaunchFixture& f) {
       EXPECT_TRUE(f.Executed().empty());
       EXPECT_EQ(f.fake.shell.propertiesShown, (std::vector<std::string>{"C:\\App\\edit.exe"}));
       EXPECT_EQ(f.t->bar.DialogUsed, 2);
     }},
    {"Ctrl+Alt on a spacer shows the properties of its icon file",
     [](LaunchFixture& f) {
       Item& s = f.Put(1, "C:\\Spacer", "Spacer", false);
       s.Spatie = 1;
       // A spacer has no program to show, so the icon file takes its place. The next row leaves
       // Icoon empty and expects no dialog at all, not one for C:\Spacer.
       s.Icoon = "C:\\Icons\\gap.ico";
     },
     action_shift::Properties, 1,
     [](LaunchFixture& f) {
       EXPECT_EQ(f.fake.shell.propertiesShown, (std::vector<std::string>{"C:\\Icons\\gap.ico"}));
     }},
    {"Ctrl+Alt on a spacer without an icon file shows nothing",
     [](LaunchFixture& f) { f.Put(1, "C:\\Spacer", "Spacer", false).Spatie = 1; }, action_shift::Properties, 1,
     NothingLaunched},
    {"Shift+click answered No keeps the item",
     [](LaunchFixture& f) {
       f.Put(1, "C:\\App\\edit.exe", "Editor");
       // Answers are queued before the click, since the question is asked and answered inside Act.
       f.fake.boxes.answers = {BoxAnswer::No};
     },
     action_shift::Delete, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       ASSERT_EQ(f.Boxes().size(), 1u);
       EXPECT_EQ(f.Boxes()[0].text, "'Editor' will be deleted. Are you sure? ");
       EXPECT_EQ(f.Boxes()[0].buttons, BoxButtons::YesNo);
       // The second of the Yes and No buttons is No, so a hasty Enter keeps the item.
       EXPECT_EQ(f.Boxes()[0].defaultButton, BoxDefault::Second);
       EXPECT_EQ(f.t->items[1].Programma, "C:\\App\\edit.exe");
       // After No the saved-items file must not even have been created: the copy belongs to the
       // deletion, not to the question.
       EXPECT_FALSE(f.fake.files.Exists(kLaunchSavedItems));
       BarKeptUp(f);
     }},
    {"Shift+click answered Yes keeps a copy in the saved items and clears the slot",
     [](LaunchFixture& f) {
       f.Put(1, "C:\\App\\edit.exe", "Editor");
       // A neighbour shows that only the clicked slot is emptied and that the later items do not
       // move up to fill it.
       f.Put(2, "C:\\App\\calc.exe", "Calculator");
       f.fake.boxes.answers = {BoxAnswer::Yes};
     },
     action_shift::Delete, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       EXPECT_EQ(f.t->items[1].Programma, "");
       EXPECT_EQ(f.t->items[2].Programma, "C:\\App\\calc.exe");
       // In the saved items the name and the program stand next to each other, each closed by
       // "><". Searching for both together proves they were saved as one item.
       EXPECT_NE(f.fake.FileContent(kLaunchSavedItems).find("Editor><C:\\App\\edit.exe><"), std::string::npos);
       // The deletion has to reach the items file as well as memory, or the item would be back
       // after the next load.
       EXPECT_EQ(f.fake.FileContent(kLaunchItemsFile).find("edit.exe"), std::string::npos);
       BarKeptUp(f);
     }},
    {"a menu-switch item launches nothing and asks for its menu",
     [](LaunchFixture& f) {
       Item& i = f.Put(1, "C:\\Menus", "Work menu", false);
       i.Gebruiker = 1;
       i.Parameters = "Anne/Work";
     },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       // The click leaves a request on the bar instead of a finished switch. An item's own menu is
       // request 1; the base menu, asked for by Ctrl+click in the next row, is request 2.
       EXPECT_EQ(f.t->bar.MenuSwitchRequest, 1);
     }},
    {"Ctrl+click launches, then asks for the base menu",
     [](LaunchFixture& f) { f.Put(1, "C:\\App\\edit.exe", "Editor"); }, action_shift::ThenBaseMenu, 1,
     [](LaunchFixture& f) {
       // One call and no more: asking for the base menu comes on top of the launch and must
       // neither replace nor repeat it.
       EXPECT_EQ(f.Executed().size(), 1u);
       EXPECT_EQ(f.t->bar.MenuSwitchRequest, 2);
     }},
    {"a missing program asks whether to correct the item: No",
     [](LaunchFixture& f) {
       f.Put(1, "C:\\App\\gone.exe", "Gone", false);
       f.fake.boxes.answers = {BoxAnswer::No};
     },
     action_shift::Direct, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       ASSERT_EQ(f.Boxes().size(), 1u);
       // The message is compared to the letter, including the space before the \r that starts its
       // second line.
       EXPECT_EQ(f.Boxes()[0].text, "'C:\\App\\gone.exe' cannot be found. \rDo you want to open the item editor?");
       EXPECT_EQ(f.Boxes()[0].buttons, BoxButtons::YesNo);
       EXPECT_EQ(f.Boxes()[0].icon, BoxIcon::Warning);
       EXPECT_TRUE(f.fake.forms.shownForms.empty());
       BarKeptUp(f);
     }},
    // Yes opens the item editor; the launch stays off and the bar comes back
    // the same way.
    {"a missing program asks whether to correct the item: Yes",
     [](LaunchFixture& f) {
       f.Put(1, "C:\\App\\gone.exe", "Gone", false);
       f.fake.boxes.answers = {BoxAnswer::Yes};
       // A plain click on an item with a missing program first opens the folder menu, and the
       // question comes after its top entry is chosen. The row above uses Direct, which skips the
       // menu, and needs no such reply.
       ChooseTopEntry(f);
     },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       NothingLaunched(f);
       EXPECT_EQ(f.Boxes().size(), 1u);
       BarKeptUp(f);
     }},
    {"a missing working folder is reported with text 119",
     [](LaunchFixture& f) { f.Put(1, "C:\\App\\edit.exe", "Editor").Werkmap = "C:\\No such folder"; },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       // The program itself exists here, so it is the working folder alone that stops the launch.
       NothingLaunched(f);
       ASSERT_EQ(f.Boxes().size(), 1u);
       EXPECT_EQ(f.Boxes()[0].text, "The working folder of this item cannot be found.");
       EXPECT_TRUE(f.PollOn());
     }},
    {"a bare drive launched directly becomes its root, and keeps it",
     [](LaunchFixture& f) {
       // The folder is made under the same spelling as the item's program, without a backslash, so
       // the bare form is found too.
       f.MakeFolder("D:");
       f.Put(1, "D:", "Drive D", false);
     },
     action_shift::Direct, 1,
     [](LaunchFixture& f) {
       ASSERT_EQ(f.Executed().size(), 1u);
       EXPECT_EQ(f.Executed()[0].file, "Explorer");
       EXPECT_EQ(f.Executed()[0].parameters, Opt("\"D:\\\""));
       // The added backslash is written back to the item: "D:" becomes "D:\", and that is then
       // quoted for Explorer. Compare the row with PopupMenus0 set to 1, where both the call and
       // the item keep "D:".
       EXPECT_EQ(f.t->items[1].Programma, "D:\\");
     }},
    {"a bare drive clicked opens as a folder, at its root",
     [](LaunchFixture& f) {
       f.MakeFolder("D:");
       f.Put(1, "D:", "Drive D", false);
       ChooseTopEntry(f);
     },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       ASSERT_EQ(f.Executed().size(), 1u);
       EXPECT_EQ(f.Executed()[0].parameters, Opt("\"D:\\\""));
     }},
    {"a bare drive clicked while folders are not menus is passed as it is",
     [](LaunchFixture& f) {
       f.MakeFolder("D:");
       f.Put(1, "D:", "Drive D", false);
       // With this option at 1 a plain click on a folder goes straight to the shell, so no menu
       // reply is queued, and the bare drive is not turned into its root.
       f.t->options.PopupMenus0 = 1;
     },
     action_shift::Plain, 1,
     [](LaunchFixture& f) {
       ASSERT_EQ(f.Executed().size(), 1u);
       EXPECT_EQ(f.Executed()[0].parameters, Opt("\"D:\""));
       EXPECT_EQ(f.t->items[1].Programma, "D:");
     }},
    {"the right button launches nothing (it opens the item editor)",
     [](LaunchFixture& f) { f.Put(1, "C:\\App\\edit.exe", "Editor"); }, action_shift::Plain, 2, NothingLaunched},
    {"Alt with the left button is the right button", [](LaunchFixture& f) { f.Put(1, "C:\\App\\edit.exe", "Editor"); },
     action_shift::Alt, 1, NothingLaunched},
};

TEST(LaunchDispatch, EachClickDoesWhatItsButtonAndShiftSay) {
  for (const DispatchCase& c : kDispatchCases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row keeps boxes, shell calls, files and queued answers of one row out
    // of the next.
    LaunchFixture f;
    c.arrange(f);
    f.Act(1, c.shift, c.button);
    c.check(f);
  }
}

TEST_F(Launch, EmptyingTheWholeBarNamesItAndSavesEveryItem) {
  Put(1, "C:\\App\\edit.exe", "Editor");
  // Slot 2 stays empty between the two items, so emptying the bar has to go past a gap instead of
  // stopping at the first free slot.
  Put(3, "C:\\App\\calc.exe", "Calculator");
  fake.boxes.answers = {BoxAnswer::Yes};
  Act(1, action_shift::DeleteBar);
  ASSERT_EQ(Boxes().size(), 1u);
  // The question names the bar and not the clicked item, although the click lands on item 1.
  EXPECT_EQ(Boxes()[0].text, " Bar 1 will be deleted. Are you sure? ");
  EXPECT_EQ(t->items[1].Programma, "");
  EXPECT_EQ(t->items[3].Programma, "");
  // One answer covers the whole bar, yet each item must have its own copy in the saved items
  // before its slot is cleared.
  const std::string saved = fake.FileContent(kLaunchSavedItems);
  EXPECT_NE(saved.find("Editor><"), std::string::npos);
  EXPECT_NE(saved.find("Calculator><"), std::string::npos);
  EXPECT_TRUE(t->geometry.BarEmpty);
  EXPECT_FALSE(t->bar.Dragging);
}

// --- the shell calls ---------------------------------------------------------

struct ShellCase {
  const char* name;
  std::string programma;
  bool isFolder;
  // Reaches the shell unchanged as the show command; the rows cover the values 0 to 3.
  uint8_t startMode;
  uint8_t explore;  // PopupMenus3
  // An empty text here is expected as a missing value in the call, not as an empty string.
  std::string parameters, werkmap;
  // The retry is compared only in the pass where the first call is made to fail. The fields are
  // verb, file, parameters, folder and show command.
  FakeShell::Executed first, retry;
};

// Shortcuts start without a verb and fall back on "Open"; the other kinds start with a verb and
// fall back on none. A folder's first call drops the item's parameters and working folder, but its
// retry passes them: the Explore row sends neither first, then "x" and C:\Work. The name with a
// comma is quoted because Explorer splits its arguments at commas.
const ShellCase kShellCases[] = {
    {"a shortcut: no verb first", "C:\\Links\\Mail.lnk", false, 3, 0, "-new", "C:\\Work",
     {"", "C:\\Links\\Mail.lnk", Opt("-new"), Opt("C:\\Work"), 3},
     {"Open", "C:\\Links\\Mail.lnk", Opt("-new"), Opt("C:\\Work"), 3}},
    {"a web shortcut, upper case", "C:\\Links\\SITE.URL", false, 1, 0, "", "",
     {"", "C:\\Links\\SITE.URL", {}, {}, 1}, {"Open", "C:\\Links\\SITE.URL", {}, {}, 1}},
    {"a file: Open first, empty texts as null", "C:\\App\\edit.exe", false, 2, 0, "", "",
     {"Open", "C:\\App\\edit.exe", {}, {}, 2}, {"", "C:\\App\\edit.exe", {}, {}, 2}},
    {"a file with parameters, hidden", "C:\\App\\edit.exe", false, 0, 0, "a.txt", "C:\\Work",
     {"Open", "C:\\App\\edit.exe", Opt("a.txt"), Opt("C:\\Work"), 0},
     {"", "C:\\App\\edit.exe", Opt("a.txt"), Opt("C:\\Work"), 0}},
    {"a folder with Explore", "C:\\Docs", true, 1, 1, "x", "C:\\Work", {"Explore", "C:\\Docs", {}, {}, 1},
     {"", "C:\\Docs", Opt("x"), Opt("C:\\Work"), 1}},
    {"a folder through Explorer, quoted", "C:\\Docs, old", true, 3, 0, "", "",
     {"Open", "Explorer", Opt("\"C:\\Docs, old\""), {}, 3}, {"", "C:\\Docs, old", {}, {}, 3}},
};

// Comparing field by field lets a failure name the part that differs. The optional fields keep a
// null apart from an empty string, which a plain text comparison would blur.
void ExpectCall(const FakeShell::Executed& got, const FakeShell::Executed& want) {
  EXPECT_EQ(got.verb, want.verb);
  EXPECT_EQ(got.file, want.file);
  EXPECT_EQ(got.parameters, want.parameters);
  EXPECT_EQ(got.folder, want.folder);
  EXPECT_EQ(got.showCommand, want.showCommand);
}

TEST(LaunchShell, EachKindOfProgramHasItsFirstCallAndItsRetry) {
  for (const ShellCase& c : kShellCases) {
    for (bool firstFails : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (firstFails ? ", first call failing" : ""));
      LaunchFixture f;
      // Some rows use C:\Work as working folder; if it did not exist, the launch would end in a
      // message before any shell call.
      f.MakeFolder("C:\\Work");
      if (c.isFolder) f.MakeFolder(c.programma);
      Item& item = f.Put(1, c.programma, "Item", !c.isFolder);
      item.StartMode = c.startMode;
      item.Parameters = c.parameters;
      item.Werkmap = c.werkmap;
      // Sends a click on a folder directly to the shell; otherwise the folder rows would open a
      // menu first.
      f.t->options.PopupMenus0 = 1;
      f.t->options.PopupMenus3 = c.explore;
      // Only the first call gets this result. ShellExecute reports success with values above 32,
      // so 2 is a failure; the retry then gets the fake's normal result and succeeds, which is why
      // no box is expected in either pass.
      if (firstFails) f.fake.shell.executeResults = {2};
      f.Act(1, action_shift::Plain);
      ASSERT_EQ(f.Executed().size(), firstFails ? 2u : 1u);
      ExpectCall(f.Executed()[0], c.first);
      if (firstFails) ExpectCall(f.Executed()[1], c.retry);
      EXPECT_TRUE(f.Boxes().empty());
    }
  }
}

TEST_F(Launch, AFailedStartShowsTheShellsNumberAndSkipsSoundAndDeactivation) {
  Item& item = Put(1, "C:\\App\\edit.exe", "Editor");
  // Sound and deactivation are both asked for, so that their absence after the failure means
  // something.
  item.Geluid = "C:\\Sounds\\ding.wav";
  item.Actief = 1;
  // Two different numbers show which one is reported: the message must carry 2, from the retry,
  // and not 31 from the first call.
  fake.shell.executeResults = {31, 2};
  Act(1, action_shift::Plain);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "The item could not be started.\rError number reported by Windows: 2");
  EXPECT_EQ(Boxes()[0].icon, BoxIcon::Warning);
  EXPECT_TRUE(fake.media.commands.empty());
  EXPECT_EQ(t->launch.BarInactive, 0);
  // No change of the tray icon at all, so the bar was not even switched off for a moment.
  EXPECT_FALSE(fake.log.Contains("TrayModify"));
  EXPECT_TRUE(PollOn());
}

// A document of a kind no program opens (31 from both calls) goes on to
// the shell's "Open with" chooser; only when that cannot be shown either
// does the message with the number come. Other failures never offer it.
TEST_F(Launch, ADocumentWithoutAProgramOffersOpenWith) {
  fake.PutFile("C:\\Docs\\notes.zzq", "text");
  const struct {
    const char* name;
    const char* program;
    // Results in the order of the calls: first call, retry, chooser. With 31, 31, 42 the chooser's
    // 42 lies above 32 and counts as shown, so there is no box; with 2, 2 the chooser is not tried
    // and only two calls are made.
    std::deque<int> results;
    size_t calls;
    const char* message;  // nullptr: none
  } cases[] = {
      {"chooser shown", "C:\\Docs\\notes.zzq", {31, 31, 42}, 3, nullptr},
      {"chooser refused", "C:\\Docs\\notes.zzq", {31, 31, 31}, 3, "Error number reported by Windows: 31"},
      {"another failure", "C:\\Docs\\notes.zzq", {2, 2}, 2, "Error number reported by Windows: 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the records of the previous case must go before the counts
    // below can hold.
    fake.shell.executed.clear();
    fake.boxes.shown.clear();
    Put(1, c.program, "Notes");
    fake.shell.executeResults = c.results;
    Act(1, action_shift::Plain);
    ASSERT_EQ(Executed().size(), c.calls);
    if (c.calls == 3) {
      // "openas" is the shell's verb for the chooser. It gets the document itself, not the name of
      // a program.
      EXPECT_EQ(Executed()[2].verb, "openas");
      EXPECT_EQ(Executed()[2].file, "C:\\Docs\\notes.zzq");
      EXPECT_EQ(Executed()[2].showCommand, 1);
    }
    if (!c.message) {
      EXPECT_TRUE(Boxes().empty());
      continue;
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(c.message), std::string::npos) << Boxes()[0].text;
  }
}

// The shell is handed the last shortcut of a chain; a chain that loops or
// passes four shortcuts, and a device name, never reach it.
TEST_F(Launch, ShortcutChainsAndDeviceNames) {
  // The lambda returns nothing because ASSERT_TRUE needs that; a failure leaves the lambda and not
  // the whole test.
  const auto link = [this](const std::string& file, const std::string& target) {
    ShellLink l;
    l.target = target;
    ASSERT_TRUE(fake.shellLinks.Create(file, l));
  };
  fake.PutFile("C:\\App\\edit.exe", "");
  fake.PutFile("C:\\L\\keep.txt", "");
  link("C:\\L\\A.lnk", "C:\\L\\B.lnk");
  // Points back to A.lnk in another letter case, so the loop is found only if paths are compared
  // without regard to case.
  link("C:\\L\\B.lnk", "C:\\l\\a.LNK");
  link("C:\\L\\1.lnk", "C:\\L\\2.lnk");
  link("C:\\L\\2.lnk", "C:\\L\\3.lnk");
  link("C:\\L\\3.lnk", "C:\\L\\4.lnk");
  link("C:\\L\\4.lnk", "C:\\App\\edit.exe");
  // Puts one more shortcut in front of a chain of four. From 1.lnk the path is 1, 2, 3, 4 and the
  // shell gets 4.lnk; from 0.lnk it is 0, 1, 2, 3, 4, one too many, and the item is refused with
  // the same text as a real loop.
  link("C:\\L\\0.lnk", "C:\\L\\1.lnk");
  link("C:\\L\\Self.lnk", "C:\\L\\Self.lnk");
  // The target does not exist, so ToGone.lnk is itself the last shortcut of its chain and is
  // handed over as it is.
  link("C:\\L\\ToGone.lnk", "C:\\L\\Gone.lnk");
  const std::string loop = "The item could not be started.\rIts program is a shortcut that leads back to itself.";
  const std::string device = "The item could not be started.\rIts program or working folder is the name of a device.";
  const struct {
    const char* program;
    const char* folder;
    const char* handed;  // "" when the shell is not called
    std::string box;
  } cases[] = {
      {"C:\\L\\A.lnk", "", "", loop},
      {"C:\\L\\Self.lnk", "", "", loop},
      {"C:\\L\\0.lnk", "", "", loop},  // five shortcuts
      {"C:\\L\\1.lnk", "", "C:\\L\\4.lnk", ""},
      {"C:\\L\\4.lnk", "", "C:\\L\\4.lnk", ""},
      {"C:\\L\\ToGone.lnk", "", "C:\\L\\ToGone.lnk", ""},
      {"C:\\COM1", "", "", device},
      {"C:\\App\\edit.exe", "C:\\App\\aux", "", device},
  };
  for (const auto& c : cases) {
    fake.shell.executed.clear();
    fake.boxes.shown.clear();
    Put(1, c.program, "Item", false).Werkmap = c.folder;
    t->CurrentItem = 1;
    // Called directly and not through a click, because a click already turns a device name away as
    // a program that cannot be found, and the device message would not be reached.
    LaunchItem(*t, action_shift::Plain);
    std::vector<std::string> handed, boxes;
    for (const auto& e : Executed()) handed.push_back(e.file);
    for (const auto& b : Boxes()) boxes.push_back(b.text);
    // Comparing whole lists checks the number of calls too: an empty handed means no call at all,
    // and a refused item gives exactly one box.
    EXPECT_EQ(handed, *c.handed ? std::vector<std::string>{c.handed} : std::vector<std::string>{}) << c.program;
    EXPECT_EQ(boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.program;
    EXPECT_TRUE(PollOn()) << c.program;
  }
  // Clicked on the bar, a device is a program that cannot be found, never
  // a folder to list or a file to ask about.
  Put(1, "C:\\COM1", "Item");
  fake.boxes.shown.clear();
  fake.log.calls.clear();
  fake.boxes.answers = {BoxAnswer::No};
  Act(1, action_shift::Plain);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "'C:\\COM1' cannot be found. \rDo you want to open the item editor?");
  // The properties of a device are held back as well, so neither kind of click hands its name to
  // the shell.
  Act(1, action_shift::Properties);
  EXPECT_EQ(fake.shell.propertiesShown, std::vector<std::string>{});
  EXPECT_TRUE(fake.shell.executed.empty());
}

TEST_F(Launch, ALaunchInASeriesLeavesThePollTimerOffAfterAFailure) {
  Put(1, "C:\\App\\edit.exe", "Editor");
  // Unlike the queue in executeResults, this result holds for the first call and the retry alike,
  // so the start fails for good.
  fake.shell.executeResult = 2;
  // The timer is running beforehand; finding it off afterwards shows that the launch stopped it
  // and, being part of a series, did not start it again. An ordinary launch that fails does
  // restart it.
  fake.clock.Start(TimerId::Poll, 50);
  t->CurrentItem = 1;
  LaunchItem(*t, kSeriesLaunch);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(PollOn());
}

// --- the parameters prompt ---------------------------------------------------

void AnswerPrompt(LaunchFixture& f, const std::string& typed, const char* button) {
  // The script runs while the form is shown, inside Act, which is the one moment when the paused
  // state can be seen. The fixture is captured by reference and must outlive the launch; the typed
  // text is copied.
  f.fake.forms.scripts["FrmParameters"] = [&f, typed, button](Form& form) {
    // While the prompt is open the poll timer is off and the bar takes no drops. The test that
    // presses CmdOK checks that both are restored afterwards.
    EXPECT_FALSE(f.PollOn());
    EXPECT_EQ(f.t->bar.OLEDropMode, 0);
    form("TxtParameters").text = typed;
    form(button).onClick();
  };
}

TEST_F(Launch, ThePromptedParametersAreUsedOnceAndTheStoredOnesStay) {
  Item& item = Put(1, "C:\\App\\edit.exe", "Editor");
  item.VraagParameters = 1;
  item.Parameters = "stored.txt";
  AnswerPrompt(*this, "typed.txt", "CmdOK");
  Act(1, action_shift::Plain);
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].parameters, Opt("typed.txt"));
  // The typed text must go to this launch alone and not be left in the item, where it could be
  // saved with it.
  EXPECT_EQ(t->items[1].Parameters, "stored.txt");
  EXPECT_EQ(fake.forms.shownForms, (std::vector<std::string>{"FrmParameters"}));
  EXPECT_EQ(t->bar.OLEDropMode, 1);
  EXPECT_TRUE(PollOn());
}

TEST_F(Launch, CancelInThePromptLaunchesWithoutParameters) {
  Item& item = Put(1, "C:\\App\\edit.exe", "Editor");
  item.VraagParameters = 1;
  item.Parameters = "stored.txt";
  AnswerPrompt(*this, "typed.txt", "CmdAnnuleer");
  Act(1, action_shift::Plain);
  ASSERT_EQ(Executed().size(), 1u);
  // A null value: neither the typed text nor the stored one reaches the program, though the launch
  // itself goes on.
  EXPECT_EQ(Executed()[0].parameters, Opt());
  EXPECT_EQ(t->items[1].Parameters, "stored.txt");
}

// A launch group ignores the prompt's text; the item keeps its own.
TEST_F(Launch, ALaunchGroupKeepsItsStoredParametersAfterThePrompt) {
  MakeFolder("C:\\Groups\\Work");
  Item& item = Put(1, "C:\\Groups\\Work.tvb", "Work");
  item.Werkmap = "C:\\Groups\\Work";
  item.VraagParameters = 1;
  item.Parameters = "stored";
  // Cancel with an empty text is the case most likely to wipe the stored parameters; for an
  // ordinary item it means a launch without any.
  AnswerPrompt(*this, "", "CmdAnnuleer");
  Act(1, action_shift::Plain);
  // The folder's entry starts, not the group's own file.
  ASSERT_EQ(Executed().size(), 1u);
  // The test does not create this file itself; it comes with the folder that MakeFolder sets up.
  EXPECT_EQ(Executed()[0].file, "C:\\Groups\\Work\\keep.txt");
  EXPECT_EQ(t->items[1].Parameters, "stored");
}

// --- splash, inactive bar, own display mode -----------------------------------

TEST_F(Launch, TheSplashNamesTheItemAndStaysOneSecond) {
  Put(1, "C:\\App\\edit.exe", "Editor");
  t->options.StartLogo = 0;
  const int64_t start = fake.clock.nowMs;
  bool pausing = false;
  // Looks halfway through the second, from an event on the fake clock that fires while the launch
  // waits. After Act returns the splash is gone and there would be nothing left to see.
  fake.clock.PostAt(start + 500, [&] { pausing = t->launch.LaunchPausing && fake.barWindows.IsVisible(BarWindow::FrmStartLogo); });
  Act(1, action_shift::Plain);
  EXPECT_EQ(fake.barWindows.LabelAt(BarLabel::LblStartlogo).text, " Editor is starting . . . ");
  EXPECT_TRUE(pausing);
  EXPECT_GE(fake.clock.nowMs - start, 1000);
  EXPECT_FALSE(fake.barWindows.IsVisible(BarWindow::FrmStartLogo));
  EXPECT_FALSE(t->launch.LaunchPausing);
}

TEST_F(Launch, AnActiefItemKeepsTheBarInactiveUntilItsProgramEnds) {
  Put(1, "C:\\App\\edit.exe", "Editor").Actief = 1;
  const int64_t start = fake.clock.nowMs;
  StartsChild(3000, 1);  // ends with an error code: still counts as ended
  bool inactiveMeanwhile = false;
  fake.clock.PostAt(start + 1500, [&] {
    // Halfway through the program's 3000 ms all three signs must agree: the bar's state, the
    // stopped poll timer and the tray text.
    inactiveMeanwhile = t->launch.BarInactive == 1 && !PollOn() && fake.shell.trayTip.find("(inactive)") != std::string::npos;
  });
  fake.clock.PostAt(start + 20000, [&] { t->launch.BarInactive = 0; });  // stops a wait that missed the end
  Act(1, action_shift::Plain);
  EXPECT_TRUE(inactiveMeanwhile);
  EXPECT_GE(fake.clock.nowMs - start, 3000);
  // The end has to be noticed within 300 ms. The upper bound also catches a wait that was ended by
  // the event at 20000 ms instead of by the program.
  EXPECT_LT(fake.clock.nowMs - start, 3300);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_EQ(fake.shell.trayTip, " Tovrek - user Guest (Main) ");
  // Once to show the inactive text and once to take it back.
  EXPECT_EQ(fake.log.Count("TrayModify"), 2);
  EXPECT_TRUE(PollOn());
  // The handle used to wait for the program must be closed again, or each such launch would leak
  // one.
  EXPECT_EQ(fake.processes.openHandles, 0);
}

TEST_F(Launch, WithAutoActiveerTheBarStaysInactiveAfterTheLaunch) {
  Put(1, "C:\\App\\edit.exe", "Editor").Actief = 1;
  t->options.AutoActiveer = 1;
  StartsChild(3000, 0);
  Act(1, action_shift::Plain);
  // The bar does not look for the started program at all, so Act returns at once and leaves the
  // bar inactive.
  EXPECT_FALSE(fake.log.Contains("FindLastChildProcess"));
  EXPECT_EQ(t->launch.BarInactive, 1);
  EXPECT_EQ(fake.shell.trayTip, " Tovrek (inactive) - user Guest (Main) ");
  EXPECT_FALSE(PollOn());
}

TEST_F(Launch, WithoutATrayIconAnActiefItemWarnsAndLaunchesWithTheBarOn) {
  Put(1, "C:\\App\\edit.exe", "Editor").Actief = 1;
  // With this value the bar has no tray icon. The item then loses only its deactivation: it still
  // starts, once, after the warning.
  t->options.BalkIcoon = 1;
  StartsChild(3000, 0);
  Act(1, action_shift::Plain);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "This item asks to switch the bar off,\rbut there is no tray icon.\r\rThe bar stays on.");
  EXPECT_EQ(Executed().size(), 1u);
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_FALSE(fake.log.Contains("FindLastChildProcess"));
  EXPECT_TRUE(PollOn());
}

TEST_F(Launch, AnItemWithItsOwnDisplayModeWaitsAndThenDeletesTheRecoveryFile) {
  Item& item = Put(1, "C:\\App\\game.exe", "Game");
  item.Scherm = 1;
  item.Resolutie = 0;  // 640
  item.Diepte = 1;     // 16 bits
  t->options.StartLogo = 0;
  t->options.AutoActiveer = 1;  // its own mode is waited for all the same
  // The screen starts in 800 by 16 bits, which is also what the recovery file must hold. The item
  // asks for 640, so a switch there and a switch back are two recorded changes.
  fake.system.screen.width = 800;
  fake.system.screen.bitsPerPixel = 16;
  fake.displaySettings.AddModes({{640, 480}, {800, 600}}, {16});
  std::vector<std::string> atSwitch;  // the recovery file as each switch is asked for
  fake.displaySettings.onChange = [&](const DisplayMode&) {
    // "none" stands for a missing file, so a switch made before the file was written would show up
    // in the comparison.
    atSwitch.push_back(fake.files.Exists("C:\\Tovrek\\Scrntmp.tvk") ? fake.FileContent("C:\\Tovrek\\Scrntmp.tvk")
                                                                     : "none");
  };
  const int64_t start = fake.clock.nowMs;
  StartsChild(2000, 0);
  std::string recorded;
  // Read at 1500 ms, while the program still has 500 ms to run, to show that the file stays for as
  // long as the item's mode is in use.
  fake.clock.PostAt(start + 1500, [&] { recorded = fake.FileContent("C:\\Tovrek\\Scrntmp.tvk"); });
  Act(1, action_shift::Plain);
  ASSERT_EQ(fake.displaySettings.changes.size(), 2u);
  EXPECT_EQ(fake.displaySettings.changes[0].width, 640u);
  EXPECT_EQ(fake.displaySettings.changes[1].width, 800u);
  // The old width and colour depth, one to a line.
  EXPECT_EQ(atSwitch[0], "800\r\n16\r\n");  // kept before the item's mode is asked for
  EXPECT_EQ(recorded, "800\r\n16\r\n");
  EXPECT_GE(fake.clock.nowMs - start, 2000);
  EXPECT_FALSE(fake.files.Exists("C:\\Tovrek\\Scrntmp.tvk"));
  // The splash is left out for an item with its own mode, although StartLogo has the value that
  // shows it for an ordinary item.
  EXPECT_FALSE(fake.log.Contains("Show FrmStartLogo"));
  EXPECT_EQ(t->launch.BarInactive, 0);
  EXPECT_TRUE(PollOn());
}

// Without the recovery file a crash could leave the item's mode behind:
// the item starts in the mode the screen has.
TEST_F(Launch, AnItemModeThatCannotBeKeptOnDiskIsNotSwitchedTo) {
  Put(1, "C:\\App\\game.exe", "Game").Scherm = 1;
  t->options.StartLogo = 0;
  fake.system.screen.width = 800;
  fake.system.screen.bitsPerPixel = 16;
  fake.displaySettings.AddModes({{640, 480}, {800, 600}}, {16});
  // Makes the write of the recovery file fail. The switch is then given up, but not the launch:
  // one message, no mode change, one shell call.
  fake.files.readOnly = {"C:\\Tovrek\\Scrntmp.tvk"};
  StartsChild(2000, 0);
  Act(1, action_shift::Plain);
  EXPECT_TRUE(fake.displaySettings.changes.empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Mode kept, cannot write C:\\Tovrek\\Scrntmp.tvk");
  EXPECT_EQ(Executed().size(), 1u);
  EXPECT_TRUE(PollOn());
}

TEST_F(Launch, TheCurrentFolderGoesBackToTheProgramFolder) {
  MakeFolder("C:\\Work");
  // The working folder differs from the program folder, so a current folder left behind by the
  // launch would be noticed.
  Put(1, "C:\\App\\edit.exe", "Editor").Werkmap = "C:\\Work";
  Act(1, action_shift::Plain);
  EXPECT_EQ(fake.files.currentFolder, kAppFolder);
}

}  // namespace
}  // namespace tovrek
