#include "core/command_line.h"

#include "core/menu_names.h"
#include "core/paths.h"
#include "core/poll_timer.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr const char* kStartupSwitch = "/STARTUP";
constexpr const char* kLockSwitch = "/LOCK";

// Shown when not even the language module's default user and group (texts
// 10 and 11) make a usable menu. The module is broken at that point, so the
// message cannot come from it.
constexpr const char* kNoUsableMenu =
    "Tovrek cannot start: the language module gives no usable default user and group (texts 10 and 11).";

// Whether the program file lies in the root folder of a drive: AppFolder is
// then a bare drive ("C:") or ends with "\".
bool InDriveRoot(const std::string& appFolder) {
  if (appFolder.empty() || appFolder.back() == '\\') return true;
  return appFolder.size() == 2 && appFolder[1] == ':';
}

void ShowError(Tovrek& t, const std::string& text) {
  StopPollTimer(t);
  t.os.boxes.Show(text, t.Text(999), BoxIcon::Error, BoxButtons::Ok);
}

// Ends the process before anything was loaded. The poll timer stays off, so
// no tick runs on a program that never finished starting.
void EndAtStart(Tovrek& t, const std::string& message) {
  ShowError(t, message);
  t.core.Ending = true;
  t.os.system.EndProcess();
}

std::string DefaultMenu(Tovrek& t) { return t.Text(10) + "/" + t.Text(11); }

// Writes `line` as the only line of "User.tvk" and makes it BasisMenu.
void StoreBasisMenu(Tovrek& t, const std::string& line) {
  t.text.Write(JoinPath(t.core.AppFolder, kBasisMenuFile), line + "\r\n");
  t.paths.BasisMenu = line;
}

// Splits user "/" group at the first "/". True when both are usable names
// whose paths fit.
bool SplitMenuLine(Tovrek& t, const std::string& line, std::string& user, std::string& group) {
  const size_t slash = line.find('/');
  if (slash == std::string::npos) return false;
  user = Trim(line.substr(0, slash));
  group = Trim(line.substr(slash + 1));
  return IsUsableMenu(t, user, group);
}

// The language module's default becomes BasisMenu; it is stored in
// "User.tvk" only when it is usable, so a broken module never spoils the
// file. False when it is not usable.
bool TakeDefaultMenu(Tovrek& t) {
  const std::string line = DefaultMenu(t);
  t.paths.BasisMenu = line;
  std::string user;
  std::string group;
  if (!SplitMenuLine(t, line, user, group)) return false;
  StoreBasisMenu(t, line);
  return true;
}

// BasisMenu from "User.tvk"; a missing file is created with the default. A
// file that cannot be read counts as empty, and so as unusable later on.
void ReadBasisMenu(Tovrek& t) {
  const std::string path = JoinPath(t.core.AppFolder, kBasisMenuFile);
  if (!t.os.files.Exists(path)) {
    TakeDefaultMenu(t);
    return;
  }
  std::string content;
  t.text.Read(path, content);
  t.paths.BasisMenu = FirstLine(content);
}

// Takes "/LOCK" out of a candidate line and splits the rest into a user and
// a group. True when both are usable names.
bool TryMenuLine(Tovrek& t, std::string& line, std::string& user, std::string& group) {
  if (TakeSwitch(line, kLockSwitch)) {
    t.bar.Locked = true;
    t.bar.OLEDropMode = 0;
  }
  return SplitMenuLine(t, line, user, group);
}

void SetMenuPaths(Tovrek& t, const std::string& user, const std::string& group) {
  MenuPaths& m = t.paths;
  m.UserName = user;
  m.GroupName = group;
  m.UserFolder = JoinPath(t.core.AppFolder, user + t.core.UserSuffix);
  m.ItemsFile = JoinPath(m.UserFolder, group + ".ini");
  m.ItemsBackupFile = JoinPath(m.UserFolder, group + ".bak");
}

bool EndsWord(const std::string& line, size_t end) {
  return end == line.size() || line[end] == ' ' || line[end] == '\t' || line[end] == '/';
}

}  // namespace

bool TakeSwitch(std::string& line, std::string_view word) {
  for (size_t at = FindNoCase(line, word); at != std::string::npos; at = FindNoCase(line, word, at + 1)) {
    if (!EndsWord(line, at + word.size())) continue;
    line = Trim(line.substr(0, at) + line.substr(at + word.size()));
    return true;
  }
  return false;
}

// The candidates, in order: the command line when it names anything, then
// BasisMenu, then the language module's default, which replaces an unusable
// BasisMenu in "User.tvk". Each is tried once, so the search always ends.
void LeesCommandoRegel(Tovrek& t, std::string& OpdrachtRegel) {
  MenuPaths& m = t.paths;
  m.UserGiven = false;
  m.UserFolder = t.core.AppFolder;
  m.SavedItemsFile = JoinPath(t.core.AppFolder, t.Text(150));

  std::string line = Trim(OpdrachtRegel);
  if (TakeSwitch(line, kStartupSwitch)) t.core.StartupLaunch = true;

  // Checked before "User.tvk" is made, so that nothing is written into the
  // root of a drive.
  if (InDriveRoot(t.core.AppFolder)) {
    EndAtStart(t, t.Text(124));
    return;
  }
  ReadBasisMenu(t);

  std::string user;
  std::string group;
  if (!line.empty()) {
    m.UserGiven = true;
    if (TryMenuLine(t, line, user, group)) {
      SetMenuPaths(t, user, group);
      OpdrachtRegel = line;
      return;
    }
    m.UserGiven = false;  // the command line is ignored
    // It named a menu, but one that cannot be: say why before falling back.
    if (!user.empty() && !group.empty()) {
      StopPollTimer(t);
      t.os.boxes.Show(RefusedMenuMessage(t, user, group), t.Text(999), BoxIcon::Warning, BoxButtons::Ok);
    }
  }
  line = m.BasisMenu;
  if (!TryMenuLine(t, line, user, group)) {
    line = DefaultMenu(t);
    if (!TakeDefaultMenu(t) || !TryMenuLine(t, line, user, group)) {
      EndAtStart(t, kNoUsableMenu);
      return;
    }
  }
  SetMenuPaths(t, user, group);
  OpdrachtRegel = line;
}

}  // namespace tovrek
