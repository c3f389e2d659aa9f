#include "core/command_line.h"

#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

// A first form: user "/" group, or the default user and group of the
// language module. The full rules (switches, "User.tvk", fallbacks) come
// with the settings on disk.
void LeesCommandoRegel(Tovrek& t, std::string& OpdrachtRegel) {
  MenuPaths& m = t.paths;
  m.UserFolder = t.core.AppFolder;
  m.SavedItemsFile = JoinPath(t.core.AppFolder, t.Text(150));
  std::string line = Trim(OpdrachtRegel);
  size_t slash = line.find('/');
  std::string user = slash == std::string::npos ? std::string() : Trim(line.substr(0, slash));
  std::string group = slash == std::string::npos ? std::string() : Trim(line.substr(slash + 1));
  if (user.empty() || group.empty() || !IsUsableName(user) || !IsUsableName(group)) {
    user = t.Text(10);
    group = t.Text(11);
  }
  m.UserName = user;
  m.GroupName = group;
  m.UserFolder = JoinPath(t.core.AppFolder, user + t.core.UserSuffix);
  m.ItemsFile = JoinPath(m.UserFolder, group + ".ini");
  m.ItemsBackupFile = JoinPath(m.UserFolder, group + ".bak");
  OpdrachtRegel = user + "/" + group;
}

}  // namespace tovrek
