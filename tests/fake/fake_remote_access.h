// The dial-up fake: a phonebook, a current connection and open connections
// a test sets; dialling and hanging up go to the shared log as
// "InternetDial <owner> [<entry>] <flags>" and "RasHangUp <handle>".
#pragma once

#include <string>
#include <vector>

#include "platform/remote_access.h"

namespace tovrek {

struct CallLog;

class FakeRemoteAccess : public RemoteAccess {
 public:
  explicit FakeRemoteAccess(CallLog& log) : log_(log) {}
  std::vector<std::string> Entries() override { return entries; }
  bool ConnectedState(std::string& name) override {
    name = currentConnection;
    return connected;
  }
  uint32_t Dial(WindowRef owner, const std::string& entry, uint32_t flags) override;
  bool Connections(std::vector<uintptr_t>& handles) override {
    handles = connections;
    return !enumFails;
  }
  void HangUp(uintptr_t connection) override;

  std::vector<std::string> entries;
  std::string currentConnection;
  bool connected = false;
  std::vector<uintptr_t> connections;
  bool enumFails = false;

 private:
  CallLog& log_;
};

}  // namespace tovrek
