// The shell: the notification-area icon and, later, starting and opening.
#pragma once

#include <string>

namespace tovrek {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool TrayAdd(const std::string& tip) = 0;
  virtual bool TrayModify(const std::string& tip) = 0;
  virtual bool TrayDelete() = 0;
  // ShellExecuteA; a value below 33 has failed.
  virtual int Execute(const std::string& verb, const std::string& file, const std::string& parameters,
                      const std::string& folder, int showCommand) = 0;
};

}  // namespace tovrek
