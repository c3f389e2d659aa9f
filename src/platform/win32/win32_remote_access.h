// Dial-up networking through rasapi32 and wininet, loaded when first
// needed: a system without them has no entries and nothing to hang up.
#pragma once

#include <windows.h>

#include "platform/remote_access.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

class Win32RemoteAccess : public RemoteAccess {
 public:
  Win32RemoteAccess() = default;
  Win32RemoteAccess(const Win32RemoteAccess&) = delete;
  Win32RemoteAccess& operator=(const Win32RemoteAccess&) = delete;

  std::vector<std::string> Entries() override;
  bool ConnectedState(std::string& name) override;
  uint32_t Dial(WindowRef owner, const std::string& entry, uint32_t flags) override;
  bool Connections(std::vector<uintptr_t>& handles) override;
  void HangUp(uintptr_t connection) override;

 private:
  // The function `name` of rasapi32 or wininet; null when it is missing.
  FARPROC Ras(const char* name);
  FARPROC Inet(const char* name);

  bool rasTried_ = false;
  bool inetTried_ = false;
  UniqueLibrary ras_;
  UniqueLibrary inet_;
};

}  // namespace tovrek
