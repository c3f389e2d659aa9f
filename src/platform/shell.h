// The shell: the notification-area icon, starting and opening, and the
// properties sheet of a file.
#pragma once

#include <optional>
#include <string>

#include "platform/window_ref.h"

namespace tovrek {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool TrayAdd(const std::string& tip) = 0;
  virtual bool TrayModify(const std::string& tip) = 0;
  virtual bool TrayDelete() = 0;
  // ShellExecuteA; a value below 33 has failed. An empty verb is no verb (a
  // null pointer: the file's default action); parameters and folder left
  // out (std::nullopt) are passed as null pointers.
  virtual int Execute(const std::string& verb, const std::string& file, const std::optional<std::string>& parameters,
                      const std::optional<std::string>& folder, int showCommand) = 0;
  // ShellExecuteEx with the verb "properties" (invoke-id-list, no close
  // process, no UI): the shell's properties sheet of a file or folder,
  // owned by `owner`. False when the shell refused.
  virtual bool ShowProperties(const std::string& path, WindowRef owner) = 0;
  // FindExecutableA(file, folder, a buffer of MAX_PATH): the program that
  // opens `file`, cut at its first null character. A value of 32 or less
  // has failed.
  virtual int AssociatedProgram(const std::string& file, const std::string& folder, std::string& program) = 0;
};

}  // namespace tovrek
