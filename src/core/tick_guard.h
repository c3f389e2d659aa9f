// A timer handler that may pause (and so dispatch its own timer again)
// guards itself with a flag that is set while it runs.
#pragma once

namespace tovrek {

// Sets the flag for its lifetime and clears it however the handler ends.
class TickGuard {
 public:
  explicit TickGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TickGuard() { flag_ = false; }
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace tovrek
