// Dial-up networking: the phonebook, the connection to the Internet and
// hanging up. The system libraries for it may be missing; then there are no
// entries and nothing to hang up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_ref.h"

namespace tovrek {

class RemoteAccess {
 public:
  virtual ~RemoteAccess() = default;
  // RasEnumEntriesA over the default phonebook: the entry names, in the
  // order given. Empty when there are none or the call failed.
  virtual std::vector<std::string> Entries() = 0;
  // InternetGetConnectedStateExA: true while a connection is up; `name` is
  // the connection Windows reports as current.
  virtual bool ConnectedState(std::string& name) = 0;
  // InternetDial(owner, entry, flags, connection, 0); an empty entry dials
  // the default connection. The Windows error code, 0 on success.
  virtual uint32_t Dial(WindowRef owner, const std::string& entry, uint32_t flags) = 0;
  // RasEnumConnectionsA: the handles of the open connections. False when
  // the call reported an error.
  virtual bool Connections(std::vector<uintptr_t>& handles) = 0;
  // RasHangUpA of one connection; it does not wait for it to close.
  virtual void HangUp(uintptr_t connection) = 0;
};

}  // namespace tovrek
