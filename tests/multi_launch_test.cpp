// Launch groups and the start-up folder: every entry of a folder in the
// listing's order, the ".TVB" skip, folders and folder shortcuts, and the
// pause a name asks for.
#include <gtest/gtest.h>

#include "actions/multi_launch.h"
#include "launch_fixture.h"
#include "store/shortcut.h"

namespace tovrek {
namespace {

constexpr const char* kGroup = "C:\\Group";

class MultiLaunchTest : public ::testing::Test, public LaunchFixture {
 public:
  MultiLaunchTest() {
    fake.PutFile("C:\\App\\a.exe", "");
    fake.files.CreateFolder(kGroup);
  }
  void File(const std::string& name) { fake.PutFile(std::string(kGroup) + "\\" + name, ""); }
  void Shortcut(const std::string& name, const std::string& target) {
    ASSERT_TRUE(CreateShortcut(*t, std::string(kGroup) + "\\" + name, target, "", "", "", 0, 1));
  }
  // A launch group in slot 1 whose folder is the group folder.
  void RunGroup() {
    Item& group = Put(1, "C:\\Saved\\group.TVB", "Group");
    group.Werkmap = kGroup;
    t->CurrentItem = 1;
    MultiLaunch(*t);
  }
  // What was started, as "verb file".
  std::vector<std::string> Started() {
    std::vector<std::string> out;
    for (const auto& e : Executed()) out.push_back(e.verb + " " + e.file + (e.parameters ? " " + *e.parameters : ""));
    return out;
  }
};

TEST_F(MultiLaunchTest, AFolderOpensFirstThenTheShortcutThenTheDocument) {
  Shortcut("a.lnk", "C:\\App\\a.exe");
  File("b.txt");
  fake.files.CreateFolder(std::string(kGroup) + "\\c");
  RunGroup();
  EXPECT_EQ(Started(), (std::vector<std::string>{"Open Explorer \"C:\\Group\\c\"", " C:\\Group\\a.lnk",
                                                 "Open C:\\Group\\b.txt"}));
  EXPECT_EQ(t->CurrentItem, t->items.RunSlot());
  EXPECT_EQ(t->items[t->items.RunSlot()].Programma, "C:\\Group\\b.txt");
  EXPECT_TRUE(PollOn());
}

TEST_F(MultiLaunchTest, SavedItemsFilesAreNotLaunched) {
  File("other.TVB");
  File("more.tvb");
  File("z.txt");
  RunGroup();
  EXPECT_EQ(Started(), (std::vector<std::string>{"Open C:\\Group\\z.txt"}));
}

// ListFolder lists a shortcut to a folder as "\" + name + "\" + target:
// the target folder is what opens.
TEST_F(MultiLaunchTest, AShortcutToAFolderOpensItsTarget) {
  MakeFolder("C:\\Data\\Photos");
  Shortcut("Photos.lnk", "C:\\Data\\Photos");
  RunGroup();
  ASSERT_EQ(Executed().size(), 1u);
  EXPECT_EQ(Executed()[0].parameters, "\"C:\\Data\\Photos\\\"");
}

TEST_F(MultiLaunchTest, ANumberInTheNameIsAPauseAfterTheEntry) {
  File("001 05 Mail.txt");
  File("002 Mail.txt");
  File("Mail.txt");
  std::vector<int64_t> at;
  const int64_t start = fake.clock.nowMs;
  // Note when each start happens.
  struct Recorder {
    static void Next(MultiLaunchTest* self, std::vector<int64_t>* times, int left) {
      if (left == 0) return;
      self->fake.shell.onExecute = [self, times, left] {
        times->push_back(self->fake.clock.nowMs);
        Next(self, times, left - 1);
      };
    }
  };
  Recorder::Next(this, &at, 3);
  RunGroup();
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0] - start, 0);
  EXPECT_GE(at[1] - at[0], 5000);
  EXPECT_LT(at[1] - at[0], 5500);
  EXPECT_LT(at[2] - at[1], 500);
}

TEST_F(MultiLaunchTest, PauseDigits) {
  const struct {
    const char* text;
    int seconds;
  } cases[] = {{"001 05 Mail.lnk", 5}, {"001 5 Mail.lnk", 5}, {"001  5Mail.lnk", 5}, {"001 12x.lnk", 12},
               {"Mail.lnk", 0},        {"ab", 0},            {"001 x5.lnk", 0},     {"C:\\Data\\Photos\\", 0},
               {"0015", 0},            {"0001-5 a", 0}};
  for (const auto& c : cases) EXPECT_EQ(PauseAfterEntry(c.text), c.seconds) << c.text;
}

TEST_F(MultiLaunchTest, AnEntryThatFailsIsReportedAndTheSeriesGoesOn) {
  File("a.txt");
  File("b.txt");
  fake.shell.executeResults = {2, 2, 42};
  fake.boxes.answers.push_back(BoxAnswer::Ok);
  RunGroup();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find("The item could not be started."), std::string::npos);
  EXPECT_EQ(Started().back(), "Open C:\\Group\\b.txt");
  EXPECT_TRUE(PollOn());
}

TEST_F(MultiLaunchTest, AFolderThatCannotBeListedLaunchesNothing) {
  Item& group = Put(1, "C:\\Saved\\group.TVB", "Group");
  group.Werkmap = "C:\\Nowhere";
  t->CurrentItem = 1;
  MultiLaunch(*t);
  EXPECT_TRUE(Executed().empty());
  EXPECT_EQ(t->CurrentItem, t->items.RunSlot());
  EXPECT_TRUE(PollOn());
}

// A ".TVB" item with a folder goes to its folder; without one it is an
// ordinary file.
TEST_F(MultiLaunchTest, ALaunchGroupItemLaunchesItsFolderAndWithoutOneItself) {
  File("x.txt");
  Item& group = Put(1, "C:\\Saved\\group.TVB", "Group");
  group.Werkmap = kGroup;
  Act(1, action_shift::Plain);
  EXPECT_EQ(Started(), (std::vector<std::string>{"Open C:\\Group\\x.txt"}));
  t->items[1].Werkmap.clear();
  Act(1, action_shift::Plain);
  EXPECT_EQ(Started().back(), "Open C:\\Saved\\group.TVB");
}

}  // namespace
}  // namespace tovrek
