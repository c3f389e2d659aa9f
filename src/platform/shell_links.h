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
  // Loads `linkFile` (read access) and reads its target (SLGP_UNCPRIORITY),
  // working folder, arguments, icon location and show command, each text cut
  // at its first null character. False when the link cannot be loaded or read.
  virtual bool Read(const std::string& linkFile, ShellLink& link) = 0;
};

}  // namespace tovrek
