// The shell: the notification-area icon, starting and opening, and the
// properties sheet of a file.
#pragma once

#include <optional>
#include <string>

#include "platform/window_ref.h"

namespace tovrek {

// The pictures the tray icon can show: the program's own icon, and the
// five pictures of each of the icon sets A and B (the program's resources).
enum class TrayImage { Program, A1, A2, A3, A4, A5, B1, B2, B3, B4, B5 };

// Shell_NotifyIcon messages, with Windows' values.
enum class TrayMessage { Add = 0, Modify = 1, Delete = 2 };

class Shell {
 public:
  virtual ~Shell() = default;
  // Shell_NotifyIconA with the picture and tip given. The picture stays the
  // icon's for TrayAdd and TrayModify after it.
  virtual bool TrayNotify(TrayMessage message, TrayImage image, const std::string& tip) = 0;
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
