// Ending the Windows session: log off, shut down, restart.
#pragma once

#include <cstdint>

namespace tovrek {

// ExitWindowsEx flags.
namespace exit_flag {
inline constexpr uint32_t LogOff = 0;     // EWX_LOGOFF
inline constexpr uint32_t ShutDown = 1;   // EWX_SHUTDOWN
inline constexpr uint32_t Reboot = 2;     // EWX_REBOOT
inline constexpr uint32_t Force = 4;      // EWX_FORCE
inline constexpr uint32_t PowerOff = 8;   // EWX_POWEROFF
}  // namespace exit_flag

class Session {
 public:
  virtual ~Session() = default;
  // Enables SeShutdownPrivilege in this process's token. Nothing is
  // reported: on Windows 9x the calls simply fail.
  virtual void EnableShutdownPrivilege() = 0;
  // ExitWindowsEx(flags, 0). False when Windows refused.
  virtual bool EndSession(uint32_t flags) = 0;
};

}  // namespace tovrek
