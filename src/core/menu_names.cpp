#include "core/menu_names.h"

#include <algorithm>

#include "core/paths.h"
#include "core/tovrek.h"

namespace tovrek {

bool IsUsableMenu(Tovrek& t, const std::string& user, const std::string& group) {
  if (!IsUsableMenuName(user) || !IsUsableMenuName(group)) return false;
  const size_t folder = t.core.AppFolder.size() + 1 + user.size() + t.core.UserSuffix.size();
  // ".ini", ".bak" and ".cfg" are of one length; the options file is text
  // 999 + ".cfg", the start-up folder text 154.
  const size_t longestFile = std::max(group.size(), t.Text(999).size()) + 4;
  return folder + 1 + t.Text(154).size() <= kMaxFolderPath && folder + 1 + longestFile <= kMaxFilePath;
}

std::string RefusedMenuMessage(Tovrek& t, const std::string& user, const std::string& group) {
  const auto plain = [](const std::string& name) {
    return IsUsableMenuName(name) || (IsReservedDeviceName(name) && name.find('.') == std::string::npos);
  };
  return t.Text(plain(user) && plain(group) ? 171 : 822);
}

}  // namespace tovrek
