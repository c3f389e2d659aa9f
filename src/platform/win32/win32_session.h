// The shutdown privilege and ExitWindowsEx.
#pragma once

#include "platform/session.h"

namespace tovrek {

// On NT systems the privilege has to be enabled before EndSession can shut down or restart;
// logging off works without it.
class Win32Session : public Session {
 public:
  Win32Session() = default;
  Win32Session(const Win32Session&) = delete;
  Win32Session& operator=(const Win32Session&) = delete;

  void EnableShutdownPrivilege() override;
  bool EndSession(uint32_t flags) override;
};

}  // namespace tovrek
