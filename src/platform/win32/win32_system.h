// The machine: version, the program's own file and command line, folders,
// drives, the screen, the single-instance guard and ending the process.
#pragma once

#include <windows.h>

#include "platform/system.h"
#include "platform/windows.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

// The mutex every copy of the program holds while it runs.
inline constexpr const char* kInstanceMutexName = "Tovrek.Launcher.SingleInstance";

class Win32System : public System {
 public:
  Win32System(HWND mainWindow, Windows& windows) : mainWindow_(mainWindow), windows_(windows) {}

  OsVersion Version() override;
  std::string ModuleFileName() override;
  std::string CommandLine() override;
  std::string WindowsFolder() override;
  std::string StartupFolder() override;
  int DriveType(const std::string& root) override;
  uint32_t LogicalDrives() override;
  ScreenInfo Screen() override;
  Point ScreenPixels() override;
  // Loaded at run time: Windows 95 and NT 4 know one screen only.
  std::vector<MonitorArea> Monitors() override;
  // The guard is taken on the first call and held until the process ends;
  // later calls give the first answer again.
  InstanceGuard ClaimInstanceGuard() override;
  // Destroys the windows and posts WM_QUIT. Safe before the message loop
  // runs: the quit waits for the next GetMessage.
  void FailQuietlyOnMissingMedia() override;
  void EndProcess() override;

 private:
  HWND mainWindow_;
  Windows& windows_;
  NamedMutex instanceGuard_;
  bool guardTaken_ = false;
  InstanceGuard guard_ = InstanceGuard::Unavailable;
};

// The arguments of a command line: what follows the program's own name,
// quoted or not, with the blanks after it removed.
std::string ArgumentsOf(const char* commandLine);

}  // namespace tovrek
