// Users and groups on disk. A user is a folder below AppFolder named the
// user's name followed by UserSuffix; a group is an items file (group +
// ".ini") in that folder, with its backup (".bak") and its group options
// file (".cfg"). Nothing else registers them.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// The folder of a user; empty when the name could reach another folder.
std::string UserFolderOf(const Tovrek& t, const std::string& user);

// The users: folders below AppFolder whose name ends with UserSuffix, the
// suffix removed, sorted without regard to case.
std::vector<std::string> ListUsers(Tovrek& t);
// The groups of a user: its "*.ini" files without their extension, sorted.
std::vector<std::string> ListGroups(Tovrek& t, const std::string& user);

// Whether a name names the current user, or the current group of the
// current user. File names are blind to case, so the test is too.
bool IsCurrentUser(const Tovrek& t, const std::string& user);
bool IsCurrentGroup(const Tovrek& t, const std::string& user, const std::string& group);

// Deletes the files directly in the user's folder and its start-up folder,
// then the folder itself when nothing else is left in it. A name that is
// not a usable user name deletes nothing. False when nothing was deleted.
bool DeleteUserFolder(Tovrek& t, const std::string& user);
// Deletes the group's ".ini", ".bak" and ".cfg" files in the user's folder.
bool DeleteGroupFiles(Tovrek& t, const std::string& user, const std::string& group);

// Shows the users dialog modally. When the item editor edits the bar
// (SlotMode set) the dialog is a picker: OK gives back user "/" group for
// the editor's parameters box and changes nothing. Otherwise OK switches
// to the chosen user and group; when the new group is empty the item
// editor opens on slot 1, unless the options dialog opened the users dialog
// (ReturnToOptions). Returns what was picked, else "".
std::string OpenUsersDialog(Tovrek& t);

}  // namespace tovrek
