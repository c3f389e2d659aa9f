// The session fake: it records what was asked and never ends anything.
#pragma once

#include <cstdint>
#include <string>

#include "platform/session.h"

namespace tovrek {

struct CallLog;

class FakeSession : public Session {
 public:
  explicit FakeSession(CallLog& log) : log_(log) {}
  void EnableShutdownPrivilege() override;  // logs "EnableShutdownPrivilege"
  bool EndSession(uint32_t flags) override;  // logs "ExitWindowsEx <flags>"
  bool complies = true;

 private:
  CallLog& log_;
};

}  // namespace tovrek
