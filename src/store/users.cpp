/*
 * Finds, compares and deletes users and groups straight from the folders and files below
 * AppFolder, and runs the dialog that picks among them. UserFolderOf is the gate to the disk: it
 * gives an empty path for an unusable name, and the listing and deleting functions that take a
 * user stop on that. OpenUsersDialog blocks while the dialog is up, puts the bar's state back and
 * only then acts on the outcome.
 */
#include "store/users.h"

#include <algorithm>

#include "dialogs/item_editor.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/users_dialog.h"
#include "store/item_check.h"

namespace tovrek {

namespace {

// The sort is stable, so names that differ only in case keep the order the folder listing gave
// them.
void SortNoCase(std::vector<std::string>& names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
}

// Deletes the files directly in a folder; its subfolders stay.
int DeleteFilesIn(Tovrek& t, const std::string& folder) {
  // A file that cannot be deleted is passed over and not counted, so the result may be lower than
  // the number of files found.
  int deleted = 0;
  for (const auto& e : t.os.files.List(folder, "*"))
    if (!e.isFolder && t.os.files.Delete(JoinPath(folder, e.name))) ++deleted;
  return deleted;
}

}  // namespace

std::string UserFolderOf(const Tovrek& t, const std::string& user) {
  if (!IsUsableMenuName(user)) return {};
  return JoinPath(t.core.AppFolder, user + t.core.UserSuffix);
}

std::vector<std::string> ListUsers(Tovrek& t) {
  std::vector<std::string> users;
  const std::string& suffix = t.core.UserSuffix;
  for (const auto& e : t.os.files.List(t.core.AppFolder, "*")) {
    // A folder named exactly like the suffix is skipped, as no user name would be left. With a
    // suffix of 5 characters, a folder name of 8 gives a user name of 3.
    if (!e.isFolder || e.name.size() <= suffix.size() || !EndsWithNoCase(e.name, suffix)) continue;
    users.push_back(e.name.substr(0, e.name.size() - suffix.size()));
  }
  SortNoCase(users);
  return users;
}

std::vector<std::string> ListGroups(Tovrek& t, const std::string& user) {
  std::vector<std::string> groups;
  const std::string folder = UserFolderOf(t, user);
  if (folder.empty()) return groups;
  for (const auto& e : t.os.files.List(folder, "*.ini"))
    if (!e.isFolder) groups.push_back(e.name.substr(0, e.name.rfind('.')));
  SortNoCase(groups);
  return groups;
}

bool IsCurrentUser(const Tovrek& t, const std::string& user) {
  return EqualsNoCase(Trim(user), t.paths.UserName);
}

bool IsCurrentGroup(const Tovrek& t, const std::string& user, const std::string& group) {
  return IsCurrentUser(t, user) && EqualsNoCase(Trim(group), t.paths.GroupName);
}

bool DeleteUserFolder(Tovrek& t, const std::string& user) {
  const std::string folder = UserFolderOf(t, user);
  if (folder.empty() || !t.os.files.IsFolder(folder)) return false;
  int deleted = DeleteFilesIn(t, folder);
  // The start-up folder is made at every load; it goes with its user.
  const std::string startup = JoinPath(folder, t.Text(154));
  // The name is checked before the join because the whole tree below the joined path is deleted,
  // and an unusable text could lead to another folder.
  if (IsUsableName(t.Text(154)) && t.os.files.IsFolder(startup) && t.os.files.DeleteFolderTree(startup)) ++deleted;
  // Folders the user put there keep the user's folder in place.
  if (t.os.files.List(folder, "*").empty() && t.os.files.DeleteFolderTree(folder)) ++deleted;
  return deleted > 0;
}

bool DeleteGroupFiles(Tovrek& t, const std::string& user, const std::string& group) {
  const std::string folder = UserFolderOf(t, user);
  if (folder.empty() || !IsUsableMenuName(group)) return false;
  bool deleted = false;
  for (const char* extension : {".ini", ".bak", ".cfg", ".lay"}) {
    const std::string path = JoinPath(folder, group + extension);
    // One deleted file is enough for true; missing files and failed deletions do not stop the
    // loop.
    if (t.os.files.Exists(path) && t.os.files.Delete(path)) deleted = true;
  }
  return deleted;
}

std::string OpenUsersDialog(Tovrek& t) {
  t.core.TrayRefresh = true;
  t.core.OptionsOpen = true;
  const int dropModeBefore = t.bar.OLEDropMode;
  t.bar.OLEDropMode = 0;
  FrmGebruiker dialog(t);
  RegisterDialog(t, DialogKind::Users, &dialog);
  t.os.forms.ShowModal(dialog);
  // The registered pointer refers to a local object, so it must be forgotten before this function
  // returns.
  ForgetDialog(t, DialogKind::Users);
  // Back as it was: lock mode keeps refusing drops.
  t.bar.OLEDropMode = dropModeBefore;
  t.core.OptionsOpen = false;
  t.os.forms.Close(dialog);

  // The form is closed by now but the object still lives, so its outcome can be read, and the item
  // editor opens after the dialog has gone.
  switch (dialog.Outcome()) {
    case UsersOutcome::Picked: return dialog.PickedMenu();
    case UsersOutcome::EditEmptyGroup:
      t.CurrentItem = 1;
      OpenItemEditor(t);
      break;
    case UsersOutcome::CheckItems: CheckAllItems(t); break;
    case UsersOutcome::Nothing: break;
  }
  return {};
}

}  // namespace tovrek
