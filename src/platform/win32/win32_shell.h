// The notification-area icon and ShellExecute.
#pragma once

#include <windows.h>

#include "platform/shell.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

class Win32Shell : public Shell {
 public:
  // The icon's messages go to `owner` as kTrayMessage (main_window.h).
  Win32Shell(HINSTANCE instance, HWND owner);
  ~Win32Shell() override;
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  bool TrayNotify(TrayMessage message, TrayImage image, const std::string& tip) override;
  bool TrayAdd(const std::string& tip) override;
  bool TrayModify(const std::string& tip) override;
  bool TrayDelete() override;
  int Execute(const std::string& verb, const std::string& file, const std::optional<std::string>& parameters,
              const std::optional<std::string>& folder, int showCommand) override;
  bool ShowProperties(const std::string& path, WindowRef owner) override;
  int AssociatedProgram(const std::string& file, const std::string& folder, std::string& program) override;

 private:
  bool Notify(DWORD message, const std::string& tip);

  HICON IconOf(TrayImage image);

  HINSTANCE instance_;
  HWND owner_;
  // The pictures, loaded when first shown; the one the icon shows now.
  UniqueIcon icons_[11];
  TrayImage current_ = TrayImage::Program;
  DWORD recordSize_;
  size_t tipCapacity_;
  bool shown_ = false;
};

}  // namespace tovrek
