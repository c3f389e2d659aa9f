// A program with a user and group set up, for the tests of the items file,
// the start data and the users dialog.
#pragma once

#include <string>
#include <vector>

#include "core/text_helpers.h"
#include "fixture.h"

namespace tovrek {

inline constexpr const char* kUserFolder = "C:\\Tovrek\\Guest (Tovrek)";
inline constexpr const char* kItemsFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.ini";
inline constexpr const char* kBackupFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.bak";
inline constexpr const char* kSavedItemsFile = "C:\\Tovrek\\Saved items.tvk";

// The texts these tests read, in ascending order.
inline std::string StoreModule() {
  return "10 Guest\r\n"
         "11 Main\r\n"
         "105 starts this group with empty bars and keeps the damaged file as the backup\r\n"
         "106 has put back the last good copy of the items\r\n"
         "107 Reading the items file failed after line \r\n"
         "108 (the file may be damaged).\r\n"
         "109 The program\r\n"
         "112 - user\r\n"
         "144 Bar\r\n"
         "150 Saved items.tvk\r\n"
         "154 Startup\r\n"
         "168 Cannot write \r\n"
         "169 Cannot write in \r\n"
         "170 Max kept, cannot write \r\n"
         "171 No device names, no long names.\r\n"
         "220 Close without saving\r\n"
         "228 Help\r\n"
         "801 Users and groups\r\n"
         "802 &OK\r\n"
         "803 Load them\r\n"
         "804 &Cancel\r\n"
         "805 Delete &user\r\n"
         "806 Delete the user\r\n"
         "807 Delete &group\r\n"
         "808 Delete the group\r\n"
         "809 Users\r\n"
         "810 Groups\r\n"
         "811 You cannot delete the user \r\n"
         "812  because it is in use now.\r\n"
         "813 Do you really want to delete the user \r\n"
         "814  with all its groups and items?\r\n"
         "815 You cannot delete the group \r\n"
         "817 Do you really want to delete the group \r\n"
         "818  with all its items?\r\n"
         "819 &Default\r\n"
         "820 Make them the default\r\n"
         "821 Default menu\r\n"
         "822 A user or group name cannot hold any of the characters \\ / : * ? \" < > | or a full stop.\r\n"
         "999 Tovrek\r\n";
}

class StoreFixture : public TovrekFixture {
 public:
  StoreFixture() {
    fake.PutFile(kTestModule, StoreModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.UserSuffix = " (Tovrek)";
    t->core.ScreenWidth = 1024;
    SetMenu("Guest", "Main");
    t->paths.BasisMenu = "Guest/Main";
    t->items.Init(10);
  }

  // The paths of a user and group, as the command line sets them.
  void SetMenu(const std::string& user, const std::string& group) {
    MenuPaths& p = t->paths;
    p.UserName = user;
    p.GroupName = group;
    p.UserFolder = std::string(kAppFolder) + "\\" + user + " (Tovrek)";
    p.ItemsFile = p.UserFolder + "\\" + group + ".ini";
    p.ItemsBackupFile = p.UserFolder + "\\" + group + ".bak";
    p.SavedItemsFile = kSavedItemsFile;
  }

  std::vector<std::string> FileLines(const std::string& path) { return SplitLines(fake.FileContent(path)); }
};

// A data line with a caption and a program, and every other field empty.
inline std::string ProgramLine(const std::string& caption, const std::string& program) {
  return caption + "><" + program + "><><><0><><1><0><0><0><0><0><0><0><><        ";
}

}  // namespace tovrek
