#include <gtest/gtest.h>

#include <set>

#include "core/command_line.h"
#include "core/text_helpers.h"
#include "fixture.h"

namespace tovrek {
namespace {

constexpr const char* kUserTvk = "C:\\Tovrek\\User.tvk";

// A program in C:\Tovrek with the small language module, just before the
// command line is read.
class CommandLine : public ::testing::Test, public TovrekFixture {
 public:
  CommandLine() {
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.UserSuffix = " (Tovrek)";
  }
  std::string Read(const std::string& line) {
    std::string l = line;
    LeesCommandoRegel(*t, l);
    return l;
  }
};

struct LineCase {
  const char* line;
  const char* userTvk;  // nullptr: no "User.tvk"
  const char* user;
  const char* group;
  bool startup;
  bool locked;
  const char* userTvkAfter;  // the first line of "User.tvk" afterwards
};

class CommandLineCases : public CommandLine, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CommandLineCases, ChoosesTheMenuAndTheSwitches) {
  const LineCase& c = GetParam();
  if (c.userTvk) fake.PutFile(kUserTvk, std::string(c.userTvk) + "\r\n");
  Read(c.line);
  EXPECT_FALSE(t->core.Ending);
  EXPECT_EQ(t->paths.UserName, c.user);
  EXPECT_EQ(t->paths.GroupName, c.group);
  EXPECT_EQ(t->core.StartupLaunch, c.startup);
  EXPECT_EQ(t->bar.Locked, c.locked);
  EXPECT_EQ(t->bar.OLEDropMode, c.locked ? 0 : 1);
  EXPECT_EQ(FirstLine(fake.FileContent(kUserTvk)), c.userTvkAfter);
  // A given menu that cannot be is refused with a message.
  const std::set<std::string> refused = {"Anna/Ga:mes", "..\\Other/Games", "Anna/Games.v2", "Anna/Games/More",
                                         "Anna/COM1",   "Anna/aux",          "nul / Games",   "Anna/Lpt1 "};
  EXPECT_EQ(fake.boxes.shown.size(), refused.count(c.line)) << c.line;
}

TEST_F(CommandLine, ARefusedMenuSaysWhyBeforeFallingBack) {
  fake.PutFile(kTestModule, SmallModule() + "171 A device name.\r\n822 A forbidden character.\r\n");
  t->language.SetFile(kTestModule);
  fake.PutFile(kUserTvk, "Bob/Work\r\n");
  for (const auto& [line, text] : {std::pair{"Anna/COM1", "A device name."}, std::pair{"Anna/Ga:mes", "A forbidden character."},
                                   std::pair{"CON.txt/Games", "A forbidden character."}}) {
    fake.boxes.shown.clear();
    Read(line);
    EXPECT_EQ(t->paths.UserName, "Bob");
    ASSERT_EQ(fake.boxes.shown.size(), 1u) << line;
    EXPECT_EQ(fake.boxes.shown[0].text, text);
    EXPECT_EQ(fake.boxes.shown[0].icon, BoxIcon::Warning);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCases,
    ::testing::Values(
        // User and group with the start-up switch after them.
        LineCase{"Anna/Games /STARTUP", "Bob/Work", "Anna", "Games", true, false, "Bob/Work"},
        // Blanks around the parts do not matter; switches in any case.
        LineCase{"  Anna / Games  /startup", "Bob/Work", "Anna", "Games", true, false, "Bob/Work"},
        // Only the lock switch: "User.tvk" decides the menu.
        LineCase{"/lock", "Bob/Work", "Bob", "Work", false, true, "Bob/Work"},
        // The lock switch straight after the group, as a restart passes it.
        LineCase{"Anna/Games/LOCK", "Bob/Work", "Anna", "Games", false, true, "Bob/Work"},
        // A name without a slash is not taken as a user.
        LineCase{"Anna", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        // A user and a slash but no group.
        LineCase{"Anna/", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        // Switches count only as whole words: these are group names.
        LineCase{"Anna/Lockers", "Bob/Work", "Anna", "Lockers", false, false, "Bob/Work"},
        LineCase{"Anna/Startups", "Bob/Work", "Anna", "Startups", false, false, "Bob/Work"},
        LineCase{"Anna/Lockers /LOCK", "Bob/Work", "Anna", "Lockers", false, true, "Bob/Work"},
        // A group named exactly like a switch needs a blank after the slash.
        LineCase{"Anna / Lock", "Bob/Work", "Anna", "Lock", false, false, "Bob/Work"},
        LineCase{"Anna / Startup/LOCK", "Bob/Work", "Anna", "Startup", false, true, "Bob/Work"},
        // Names that cannot be folder names fall back to "User.tvk".
        LineCase{"Anna/Ga:mes", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"..\\Other/Games", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"Anna/Games.v2", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"Anna/Games/More", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        // Device names, in any case and with blanks, are no folder names.
        LineCase{"Anna/COM1", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"Anna/aux", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"nul / Games", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"Anna/Lpt1 ", "Bob/Work", "Bob", "Work", false, false, "Bob/Work"},
        LineCase{"Anna/COM10", "Bob/Work", "Anna", "COM10", false, false, "Bob/Work"},
        LineCase{"Anna/Console", "Bob/Work", "Anna", "Console", false, false, "Bob/Work"},
        LineCase{"", "Anna/CON", "Guest", "Main", false, false, "Guest/Main"},
        // The lock switch stored in "User.tvk" counts too.
        LineCase{"", "Bob/Work /LOCK", "Bob", "Work", false, true, "Bob/Work /LOCK"},
        // A byte-order mark an editor put first is not part of the names.
        LineCase{"", "\xEF\xBB\xBF" "Bob/Work", "Bob", "Work", false, false, "\xEF\xBB\xBF" "Bob/Work"},
        // An empty line uses "User.tvk"; a missing one is created.
        LineCase{"", nullptr, "Guest", "Main", false, false, "Guest/Main"},
        LineCase{"/STARTUP", nullptr, "Guest", "Main", true, false, "Guest/Main"},
        // An unusable "User.tvk" is replaced by the default, also when it
        // has a slash with an empty part or a forbidden character.
        LineCase{"", "NoSlash", "Guest", "Main", false, false, "Guest/Main"},
        LineCase{"", "Bob/", "Guest", "Main", false, false, "Guest/Main"},
        LineCase{"", " / ", "Guest", "Main", false, false, "Guest/Main"},
        LineCase{"", "Bo*b/Work", "Guest", "Main", false, false, "Guest/Main"},
        LineCase{"", "", "Guest", "Main", false, false, "Guest/Main"},
        // A given line that is unusable leaves a good "User.tvk" alone but
        // repairs a bad one.
        LineCase{"Anna", "NoSlash", "Guest", "Main", false, false, "Guest/Main"}));

TEST_F(CommandLine, BuildsTheFilesOfTheMenu) {
  fake.PutFile(kUserTvk, "Bob/Work\r\n");
  EXPECT_EQ(Read("Anna/Games /STARTUP"), "Anna/Games");
  const MenuPaths& m = t->paths;
  EXPECT_EQ(m.BasisMenu, "Bob/Work");
  EXPECT_TRUE(m.UserGiven);
  EXPECT_EQ(m.UserFolder, "C:\\Tovrek\\Anna (Tovrek)");
  EXPECT_EQ(m.ItemsFile, "C:\\Tovrek\\Anna (Tovrek)\\Games.ini");
  EXPECT_EQ(m.ItemsBackupFile, "C:\\Tovrek\\Anna (Tovrek)\\Games.bak");
  EXPECT_EQ(m.SavedItemsFile, "C:\\Tovrek\\Saved items.tvk");
}

// Names whose folder or files would pass the Windows path limit fall back
// as a bad name does, and a "User.tvk" holding one is repaired.
TEST_F(CommandLine, NamesTooLongForAPathFallBack) {
  fake.PutFile(kUserTvk, "Bob/Work\r\n");
  Read(std::string(240, 'a') + "/Games");
  EXPECT_EQ(t->paths.UserName, "Bob");
  Read("Anna/" + std::string(240, 'g'));
  EXPECT_EQ(t->paths.UserName, "Bob");
  // Just within the limit: "C:\Tovrek\" + user + " (Tovrek)\Startup".
  const std::string longest(247 - std::string("C:\\Tovrek\\ (Tovrek)\\Startup").size(), 'a');
  Read(longest + "/G");
  EXPECT_EQ(t->paths.UserName, longest);
  Read(longest + "a/G");
  EXPECT_EQ(t->paths.UserName, "Bob");

  fake.PutFile(kUserTvk, std::string(70000, 'x') + "/" + std::string(10, 'y') + "\r\n");
  Read("");
  EXPECT_EQ(t->paths.UserName, "Guest");
  EXPECT_EQ(fake.FileContent(kUserTvk), "Guest/Main\r\n");
}

TEST_F(CommandLine, AnIgnoredCommandLineClearsTheGivenMark) {
  fake.PutFile(kUserTvk, "Bob/Work\r\n");
  EXPECT_EQ(Read("Anna"), "Bob/Work");
  EXPECT_FALSE(t->paths.UserGiven);
}

TEST_F(CommandLine, UserTvkIsRewrittenWholeWithLineEnd) {
  fake.PutFile(kUserTvk, "NoSlash\r\n");
  Read("");
  EXPECT_EQ(fake.FileContent(kUserTvk), "Guest/Main\r\n");
}

struct SwitchCase {
  const char* line;
  const char* word;
  bool taken;
  const char* after;
};

class SwitchWords : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchWords, TakesOnlyWholeWords) {
  std::string line = GetParam().line;
  EXPECT_EQ(TakeSwitch(line, GetParam().word), GetParam().taken);
  EXPECT_EQ(line, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchWords,
                         ::testing::Values(SwitchCase{"/LOCK", "/LOCK", true, ""},
                                           SwitchCase{"a/b /lock", "/LOCK", true, "a/b"},
                                           SwitchCase{"a/LOCK/b", "/LOCK", true, "a/b"},
                                           SwitchCase{"a/Lockers", "/LOCK", false, "a/Lockers"},
                                           SwitchCase{"a/Lockers /Lock x", "/LOCK", true, "a/Lockers  x"},
                                           SwitchCase{"a/b\t/STARTUP", "/STARTUP", true, "a/b"},
                                           SwitchCase{"a/STARTUPS", "/STARTUP", false, "a/STARTUPS"}));

TEST(CommandLineRoot, ProgramInADriveRootShowsText124AndEnds) {
  TovrekFixture f;
  f.fake.PutFile(kTestModule, SmallModule() + "124 Not in a root folder.\r\n");
  f.t->language.SetFile(kTestModule);
  f.t->core.AppFolder = "C:";  // the folder of C:\Tovrek.exe
  f.t->core.UserSuffix = " (Tovrek)";
  std::string line = "Anna/Games";
  LeesCommandoRegel(*f.t, line);
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, "Not in a root folder.");
  EXPECT_EQ(f.fake.boxes.shown[0].icon, BoxIcon::Error);
  EXPECT_TRUE(f.t->core.Ending);
  EXPECT_TRUE(f.fake.system.ended);
  EXPECT_FALSE(f.fake.clock.IsOn(TimerId::Poll));
  EXPECT_FALSE(f.fake.files.Exists("C:\\User.tvk"));  // nothing written into the root
}

// Texts 10 and 11 that make no usable menu, with a "User.tvk" that is
// unusable too: one message and an orderly end, never an endless retry.
struct BrokenDefaultCase {
  const char* module;
  const char* userTvk;
};

class BrokenDefault : public ::testing::TestWithParam<BrokenDefaultCase> {};

TEST_P(BrokenDefault, EndsWithOneMessage) {
  TovrekFixture f;
  f.fake.PutFile(kTestModule, GetParam().module);
  f.t->language.SetFile(kTestModule);
  f.t->core.AppFolder = kAppFolder;
  f.t->core.UserSuffix = " (Tovrek)";
  if (GetParam().userTvk) f.fake.PutFile(kUserTvk, GetParam().userTvk);
  std::string line;
  LeesCommandoRegel(*f.t, line);
  EXPECT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_TRUE(f.t->core.Ending);
  EXPECT_TRUE(f.fake.system.ended);
  // A broken module never spoils the stored default.
  if (GetParam().userTvk)
    EXPECT_EQ(f.fake.FileContent(kUserTvk), GetParam().userTvk);
  else
    EXPECT_FALSE(f.fake.files.Exists(kUserTvk));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDefault,
                         ::testing::Values(BrokenDefaultCase{"10 Guest\r\n999 Tovrek\r\n", "Bob/\r\n"},
                                           BrokenDefaultCase{"11 Main\r\n999 Tovrek\r\n", "NoSlash\r\n"},
                                           BrokenDefaultCase{"10 Gu?est\r\n11 Main\r\n999 Tovrek\r\n", nullptr}));

TEST_F(CommandLine, AGoodCommandLineStartsEvenWithABrokenModule) {
  fake.PutFile(kTestModule, "999 Tovrek\r\n");
  t->language.SetFile(kTestModule);
  Read("Anna/Games");
  EXPECT_FALSE(t->core.Ending);
  EXPECT_EQ(t->paths.GroupName, "Games");
}

}  // namespace
}  // namespace tovrek
