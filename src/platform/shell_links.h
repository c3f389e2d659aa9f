// Shell shortcut files (".lnk").
#pragma once

#include <string>

namespace tovrek {

// What a shortcut holds. Empty texts are not set in the link.
struct ShellLink {
  std::string target;
  std::string arguments;
  std::string workingFolder;
  std::string iconFile;
  int iconIndex = 0;
  int showCommand = 1;  // SW_SHOWNORMAL and friends
};

class ShellLinks {
 public:
  virtual ~ShellLinks() = default;
  // Writes `linkFile` as a shortcut (replacing one that is there). False
  // when the link cannot be made or saved.
  virtual bool Create(const std::string& linkFile, const ShellLink& link) = 0;
};

}  // namespace tovrek
