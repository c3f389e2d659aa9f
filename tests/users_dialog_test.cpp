#include <gtest/gtest.h>

#include <functional>

#include "core/command_line.h"
#include "dialogs/users_dialog.h"
#include "store/users.h"
#include "store_fixture.h"

namespace tovrek {
namespace {

constexpr const char* kAnnaFolder = "C:\\Tovrek\\Anna (Tovrek)";

// Guest has the group Main (the menu on show), Anna has Games and Work and
// a group Main of her own; the language folder and a plain folder are no
// users.
class UsersDialog : public ::testing::Test, public StoreFixture {
 public:
  UsersDialog() {
    fake.PutFile(kItemsFile, ProgramLine("A", "a.exe") + "\r\n");
    fake.PutFile(std::string(kUserFolder) + "\\Startup\\x.lnk", "link");
    // The .ini files make the groups: these seven names are listed as Games, Main and Work, while
    // Tovrek.cfg adds none. Games alone has a .bak beside its .cfg, so deleting it covers the
    // three kinds of file.
    for (const char* file : {"Games.ini", "Games.bak", "Games.cfg", "Work.ini", "Main.ini", "Main.cfg", "Tovrek.cfg"})
      fake.PutFile(std::string(kAnnaFolder) + "\\" + file, ProgramLine("B", "b.exe") + "\r\n");
    fake.PutFile(std::string(kAnnaFolder) + "\\Startup\\y.lnk", "link");
    fake.PutFile("C:\\Tovrek\\Plain\\file.txt", "");
    t->options.Max = 10;
  }

  // Shows the dialog; `act` is what the user does in it.
  std::string Run(std::function<void(FrmGebruiker&)> act) {
    // The script holds its own copy of act and stays registered after Run returns. A lambda that
    // captured locals by reference must not be run again then; the next Run replaces it before
    // opening the dialog.
    fake.forms.scripts["FrmGebruiker"] = [act](Form& form) {
      auto& d = static_cast<FrmGebruiker&>(form);
      // Activating fills the lists and texts the tests read, so it has to come before act, and not
      // a second time if the form was already activated.
      if (!d.Activated()) d.Activate();
      act(d);
    };
    return OpenUsersDialog(*t);
  }

  // Sets the two texts without calling a click handler, as typing does. The group list may still
  // show another user's groups, so the buttons have to work from the texts and not from a list
  // index.
  static void Type(FrmGebruiker& d, const std::string& user, const std::string& group) {
    d("CmbGebruiker").text = user;
    d("CmbGroepen").text = group;
  }

  // Texts in the order shown; comparing the whole vector also checks that no further box appeared.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : fake.boxes.shown) texts.push_back(b.text);
    return texts;
  }
};

TEST_F(UsersDialog, ShowsTheUsersAndGroupsWithTheMenuOnShow) {
  Run([](FrmGebruiker& d) {
    EXPECT_EQ(d.caption, "Users and groups");
    EXPECT_EQ(d("CmdOK").caption, "&OK");
    EXPECT_EQ(d("CmdOK").toolTip, " Load them ");
    EXPECT_EQ(d("CmdAnnuleer").toolTip, " Close without saving ");
    EXPECT_EQ(d("CmdHelp").toolTip, " Help ");
    EXPECT_EQ(d("FraGroepen").caption, " Groups ");
    EXPECT_EQ(d("CmbBasismenu").text, "Guest/Main");
    EXPECT_EQ(d("CmbGebruiker").list, (std::vector<std::string>{"Anna", "Guest"}));
    EXPECT_EQ(d("CmbGebruiker").text, "Guest");
    EXPECT_EQ(d("CmbGroepen").list, std::vector<std::string>{"Main"});
    EXPECT_EQ(d("CmbGroepen").text, "Main");
    // Choosing another user lists that user's groups, the first chosen.
    d("CmbGebruiker").listIndex = 0;
    // Setting the index alone does not refill the groups; the click handler does. Index 0 is Anna
    // because the list is sorted.
    d("CmbGebruiker").onClick();
    EXPECT_EQ(d("CmbGroepen").list, (std::vector<std::string>{"Games", "Main", "Work"}));
    EXPECT_EQ(d("CmbGroepen").text, "Games");
  });
  EXPECT_EQ(t->bar.DialogUsed, 1);
  EXPECT_FALSE(t->core.OptionsOpen);
  EXPECT_EQ(t->bar.OLEDropMode, 1);
}

TEST_F(UsersDialog, OkWithANewUserAndGroupCreatesThemAndOpensTheEditor) {
  // Starts away from slot 1, so that the 1 expected below proves that OK moved it.
  t->CurrentItem = 7;
  Run([](FrmGebruiker& d) {
    Type(d, "  Bob ", " Toys ");
    d("CmdOK").onClick();
  });
  const std::string bob = "C:\\Tovrek\\Bob (Tovrek)";
  EXPECT_EQ(t->paths.UserName, "Bob");
  EXPECT_EQ(t->paths.GroupName, "Toys");
  EXPECT_EQ(t->paths.ItemsFile, bob + "\\Toys.ini");
  EXPECT_TRUE(fake.files.IsFolder(bob + "\\Startup"));
  EXPECT_TRUE(fake.files.Exists(bob + "\\Tovrek.cfg"));
  EXPECT_TRUE(fake.files.Exists(bob + "\\Toys.cfg"));
  // 80 lines with options.Max at 10 comes to eight lines for each slot.
  EXPECT_EQ(FileLines(bob + "\\Toys.ini").size(), 80u);
  EXPECT_EQ(t->items.TableEmpty, 1);
  EXPECT_EQ(t->CurrentItem, 1);  // the item editor opens on slot 1
  EXPECT_TRUE(fake.log.Contains("TrayModify"));
  EXPECT_FALSE(t->core.TrayRefresh);
}

TEST_F(UsersDialog, OkSwitchesToAnExistingGroup) {
  t->CurrentItem = 7;
  Run([](FrmGebruiker& d) {
    Type(d, "Anna", "Work");
    d("CmdOK").onClick();
  });
  EXPECT_EQ(t->paths.ItemsFile, std::string(kAnnaFolder) + "\\Work.ini");
  // Guest's file names a.exe and Anna's files name b.exe, so this shows that the items were loaded
  // anew. Anna's groups have the same content, which is why the path is checked too.
  EXPECT_EQ(t->items[1].Programma, "b.exe");
  EXPECT_EQ(t->CurrentItem, 7);
}

// OK with these names stays in the dialog, shows `message` once and
// switches nothing.
void ExpectOkRefuses(UsersDialog& f, const std::string& user, const std::string& group, const std::string& message) {
  SCOPED_TRACE(user + " / " + group);
  // The helper is called for many names within one test, so earlier boxes must go before exactly
  // one is counted.
  f.fake.boxes.shown.clear();
  f.Run([&](FrmGebruiker& d) {
    UsersDialog::Type(d, user, group);
    d("CmdOK").onClick();
    // A refusal must leave the form loaded so that the user can correct the name; Cancel then
    // closes it.
    EXPECT_FALSE(d.IsUnloaded());
    d("CmdAnnuleer").onClick();
  });
  // An assertion that stops here, because the next lines index the first box. It leaves this
  // helper only, and the caller goes on with its next name.
  ASSERT_EQ(f.fake.boxes.shown.size(), 1u);
  EXPECT_EQ(f.fake.boxes.shown[0].text, message);
  EXPECT_EQ(f.fake.boxes.shown[0].icon, BoxIcon::Warning);
  EXPECT_EQ(f.t->paths.UserName, "Guest");
  EXPECT_EQ(f.t->paths.GroupName, "Main");
}

// Names that lead out of the user's folder, or hold a character a user or
// group name may not have, are refused with a message and change nothing.
TEST_F(UsersDialog, OkRefusesForbiddenCharacters) {
  // Each pair spoils one field and leaves the other valid. COM1.ini gets this message because of
  // its full stop, before its device name matters.
  const std::pair<const char*, const char*> names[] = {
      {"..\\Evil", "Main"}, {"Guest", "..\\..\\Windows\\x"}, {"a.b", "Main"}, {"Guest", "v1.2"},
      {"x:y", "Main"},      {"Guest", "a<b"},               {"Guest", "a>b"}, {"Gu\"est", "Main"},
      {"Guest", "a|b"},     {"Guest", "a*"},                {"Guest", "a?"},  {"a/b", "Main"},
      {"Guest", "COM1.ini"}};
  for (const auto& [user, group] : names)
    ExpectOkRefuses(*this, user, group,
                    "A user or group name cannot hold any of the characters \\ / : * ? \" < > | or a full stop.");
  // Where the names would have led: from C:\Tovrek\Guest (Tovrek), two steps up and into Windows
  // gives C:\Windows\x.ini, and ..\Evil under C:\Tovrek gives C:\Evil (Tovrek).
  EXPECT_FALSE(fake.files.Exists("C:\\Windows\\x.ini"));
  EXPECT_FALSE(fake.files.Exists("C:\\Evil (Tovrek)"));
}

// Device names and names whose paths would pass the Windows limit are
// refused too, with a message of their own.
TEST_F(UsersDialog, OkRefusesDeviceNamesAndNamesTooLong) {
  // Device names match in any case, and "CON " matches once its blank is trimmed. The long name
  // gives 25 characters of folder, 240 of name and 4 of extension, 269 in all, above the Windows
  // limit of 260.
  const std::pair<std::string, std::string> names[] = {{"Guest", "COM1"}, {"aux", "Main"},  {"Guest", "Nul"},
                                                       {"lpt9", "Main"},  {"Guest", "CON "}, {"Guest", std::string(240, 'g')}};
  for (const auto& [user, group] : names) ExpectOkRefuses(*this, user, group, "No device names, no long names.");
}

TEST_F(UsersDialog, BlankNamesBecomeTheDefaultUserAndGroup) {
  // Starts from another menu, so that Guest and Main below must come from the blank names and not
  // from the fixture.
  SetMenu("Anna", "Games");
  Run([](FrmGebruiker& d) {
    Type(d, " ", "");
    d("CmdOK").onClick();
  });
  EXPECT_EQ(t->paths.UserName, "Guest");
  EXPECT_EQ(t->paths.GroupName, "Main");
}

// A group named like a switch, or beginning like one, is still just a group.
TEST_F(UsersDialog, GroupNamedLikeASwitchIsNotASwitch) {
  for (const char* group : {"Lockers", "Lock", "Startup", "STARTUP games"}) {
    Run([group](FrmGebruiker& d) {
      Type(d, "Anna", group);
      d("CmdOK").onClick();
    });
    EXPECT_EQ(t->paths.UserName, "Anna") << group;
    EXPECT_EQ(t->paths.GroupName, group);
    EXPECT_FALSE(t->bar.Locked) << group;
    EXPECT_FALSE(t->core.StartupLaunch) << group;
  }
}

TEST_F(UsersDialog, PickerGivesTheMenuBackAndSwitchesNothing) {
  // In this mode OK returns the chosen menu as text instead of loading it. The text has no blanks
  // around the slash, unlike the line stored in User.tvk.
  t->bar.SlotMode = 1;
  const std::string picked = Run([](FrmGebruiker& d) {
    Type(d, "Anna", "Games");
    d("CmdOK").onClick();
  });
  EXPECT_EQ(picked, "Anna/Games");
  EXPECT_EQ(t->paths.UserName, "Guest");
  EXPECT_FALSE(t->core.TrayRefresh);
  EXPECT_FALSE(fake.log.Contains("Tray"));
}

TEST_F(UsersDialog, CancelChangesNothing) {
  t->bar.OLEDropMode = 0;  // lock mode refuses drops, and keeps doing so
  const std::string picked = Run([](FrmGebruiker& d) {
    Type(d, "Anna", "Games");
    d("CmdAnnuleer").onClick();
  });
  EXPECT_EQ(picked, "");
  EXPECT_EQ(t->paths.GroupName, "Main");
  EXPECT_EQ(t->bar.OLEDropMode, 0);
  EXPECT_FALSE(fake.log.Contains("Tray"));
}

TEST_F(UsersDialog, DefaultButtonWritesUserTvk) {
  Run([](FrmGebruiker& d) {
    Type(d, " Anna ", "Games");
    d("CmdStandaard").onClick();
    EXPECT_EQ(d("CmbBasismenu").text, "Anna / Games");
    Type(d, "..\\x", "Games");  // never stored as the folder of the next start
    d("CmdStandaard").onClick();
    EXPECT_EQ(d("CmbBasismenu").text, "Anna / Games");
  });
  EXPECT_EQ(fake.FileContent("C:\\Tovrek\\User.tvk"), "Anna / Games\r\n");
  EXPECT_EQ(t->paths.BasisMenu, "Anna / Games");
  // The one box belongs to the refused name; storing a valid default shows none.
  EXPECT_EQ(fake.boxes.shown.size(), 1u);
}

// A default group named like the lock switch stays a group at the next
// start, and the file is not rewritten.
TEST_F(UsersDialog, DefaultGroupNamedLockIsReadBackAsAGroup) {
  Run([](FrmGebruiker& d) {
    // The stored line becomes "Anna / Lock", with a slash before a switch word, which the reader
    // of the command line must not take for the switch.
    Type(d, "Anna", "Lock");
    d("CmdStandaard").onClick();
    d("CmdAnnuleer").onClick();
  });
  t->bar.Locked = false;
  std::string line;
  // Cancel left Guest/Main in use and line is empty, so the user and group found now come from
  // User.tvk.
  LeesCommandoRegel(*t, line);
  EXPECT_EQ(t->paths.UserName, "Anna");
  EXPECT_EQ(t->paths.GroupName, "Lock");
  EXPECT_FALSE(t->bar.Locked);
  EXPECT_EQ(fake.FileContent("C:\\Tovrek\\User.tvk"), "Anna / Lock\r\n");
}

// --- deleting -----------------------------------------------------------------

TEST_F(UsersDialog, CurrentUserCannotBeDeleted) {
  Run([](FrmGebruiker& d) {
    Type(d, "guest", "Main");  // folders are blind to case
    d("CmdWisGebruiker").onClick();
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"You cannot delete the user guest because it is in use now."});
  EXPECT_EQ(fake.boxes.shown[0].buttons, BoxButtons::Ok);
  EXPECT_TRUE(fake.files.Exists(kItemsFile));
}

TEST_F(UsersDialog, AnotherUserIsDeletedOnlyOnYes) {
  // Answers are used in order: the first click is declined and must leave Anna in place for the
  // second, which deletes her.
  fake.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
  Run([](FrmGebruiker& d) {
    Type(d, "Anna", "Games");
    d("CmdWisGebruiker").onClick();
    Type(d, "Anna", "Games");
    d("CmdWisGebruiker").onClick();
    // After the delete the list is filled again and the choice falls back to the menu in use.
    EXPECT_EQ(d("CmbGebruiker").list, std::vector<std::string>{"Guest"});
    EXPECT_EQ(d("CmbGebruiker").text, "Guest");
    EXPECT_EQ(d("CmbGroepen").text, "Main");
    d("CmdAnnuleer").onClick();
  });
  const std::string question = "Do you really want to delete the user Anna with all its groups and items?";
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{question, question}));
  EXPECT_EQ(fake.boxes.shown[0].buttons, BoxButtons::YesNo);
  EXPECT_EQ(fake.boxes.shown[0].icon, BoxIcon::Warning);
  EXPECT_EQ(fake.boxes.shown[0].defaultButton, BoxDefault::Second);  // a hasty Enter answers No
  EXPECT_FALSE(fake.files.Exists(kAnnaFolder));
  EXPECT_TRUE(fake.files.Exists(kItemsFile));
}

TEST_F(UsersDialog, UserFolderHoldingOtherFoldersStays) {
  // A folder other than Startup is not the program's to delete. Anna's own files and Startup go,
  // but her folder has to stay to hold this one.
  fake.PutFile(std::string(kAnnaFolder) + "\\Mine\\keep.txt", "keep");
  Run([](FrmGebruiker& d) {
    Type(d, "Anna", "Games");
    d("CmdWisGebruiker").onClick();
  });
  EXPECT_FALSE(fake.files.Exists(std::string(kAnnaFolder) + "\\Games.ini"));
  EXPECT_FALSE(fake.files.Exists(std::string(kAnnaFolder) + "\\Startup"));
  EXPECT_EQ(fake.FileContent(std::string(kAnnaFolder) + "\\Mine\\keep.txt"), "keep");
}

TEST_F(UsersDialog, CurrentGroupCannotBeDeletedButAnotherUsersGroupOfThatNameCan) {
  // The refusal box uses up an answer as well, so Ok comes first and Yes is left for the question.
  fake.boxes.answers = {BoxAnswer::Ok, BoxAnswer::Yes};
  Run([](FrmGebruiker& d) {
    Type(d, "Guest", "MAIN");
    d("CmdWisGroep").onClick();
    // In use means user and group together: Main is open for Guest, so Anna's Main may go.
    Type(d, "Anna", "Main");
    d("CmdWisGroep").onClick();
    d("CmdAnnuleer").onClick();
  });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"You cannot delete the group MAIN because it is in use now.",
                                                  "Do you really want to delete the group Main with all its items?"}));
  EXPECT_TRUE(fake.files.Exists(kItemsFile));
  EXPECT_FALSE(fake.files.Exists(std::string(kAnnaFolder) + "\\Main.ini"));
  EXPECT_FALSE(fake.files.Exists(std::string(kAnnaFolder) + "\\Main.cfg"));
  EXPECT_TRUE(fake.files.Exists(std::string(kAnnaFolder) + "\\Games.ini"));
}

TEST_F(UsersDialog, GroupIsDeletedWithItsBackupAndOptions) {
  fake.PutFile(std::string(kAnnaFolder) + "\\Games.lay", "10\r\n20\r\n");  // a change of Max that never ended
  Run([](FrmGebruiker& d) {
    d("CmbGebruiker").listIndex = 0;  // Anna, from the list
    d("CmbGebruiker").onClick();
    d("CmdWisGroep").onClick();
    EXPECT_EQ(d("CmbGroepen").list, (std::vector<std::string>{"Main", "Work"}));
    EXPECT_EQ(d("CmbGroepen").text, "Main");
  });
  for (const char* file : {"Games.ini", "Games.bak", "Games.cfg", "Games.lay"})
    EXPECT_FALSE(fake.files.Exists(std::string(kAnnaFolder) + "\\" + file)) << file;
  EXPECT_TRUE(fake.files.Exists(std::string(kAnnaFolder) + "\\Work.ini"));
}

// Deletes build paths only from names that stay inside their folder.
TEST_F(UsersDialog, DeletesRefuseNamesLeadingElsewhere) {
  fake.PutFile("C:\\Tovrek\\Secret.ini", "keep");
  // The name ..\Other under C:\Tovrek resolves to this folder, so the file would be lost if the
  // name were used as typed.
  fake.PutFile("C:\\Other (Tovrek)\\keep.txt", "keep");
  Run([](FrmGebruiker& d) {
    Type(d, "..\\Other", "Main");
    d("CmdWisGebruiker").onClick();
    Type(d, "Anna", "..\\..\\Secret");
    d("CmdWisGroep").onClick();
    Type(d, "\\", "Main");
    d("CmdWisGebruiker").onClick();
    Type(d, "  ", "  ");  // blank: nothing at all
    d("CmdWisGebruiker").onClick();
    d("CmdWisGroep").onClick();
  });
  // One box for each of the three bad names; the two clicks on blank names show nothing.
  EXPECT_EQ(fake.boxes.shown.size(), 3u);
  // A lone OK button means a refusal: the Yes/No question was not even asked.
  for (const auto& b : fake.boxes.shown) EXPECT_EQ(b.buttons, BoxButtons::Ok);
  EXPECT_TRUE(fake.files.Exists("C:\\Tovrek\\Secret.ini"));
  EXPECT_TRUE(fake.files.Exists("C:\\Other (Tovrek)\\keep.txt"));
  EXPECT_TRUE(fake.files.Exists(std::string(kAnnaFolder) + "\\Games.ini"));
}

}  // namespace
}  // namespace tovrek
