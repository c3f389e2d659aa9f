#include "fake/fake_processes.h"

#include <string>

#include "fake/fake_platform.h"

namespace tovrek {

namespace {

class FakeProcessHandle : public ProcessHandle {
 public:
  FakeProcessHandle(CallLog& log, const int64_t& nowMs, FakeProcesses::Child child, int& openHandles)
      : log_(log), nowMs_(nowMs), child_(child), openHandles_(openHandles) {
    ++openHandles_;
  }
  ~FakeProcessHandle() override {
    --openHandles_;
    log_.Add("CloseHandle");
  }

  bool ExitCode(uint32_t& code) override {
    if (!child_.readable) {
      log_.Add("GetExitCodeProcess failed");
      return false;
    }
    code = nowMs_ < child_.endsAtMs ? kStillActive : child_.exitCode;
    log_.Add("GetExitCodeProcess " + std::to_string(code));
    return true;
  }

 private:
  CallLog& log_;
  const int64_t& nowMs_;
  FakeProcesses::Child child_;
  int& openHandles_;
};

}  // namespace

std::unique_ptr<ProcessHandle> FakeProcesses::FindLastChildProcess(ChildSearch search) {
  log_.Add(std::string("FindLastChildProcess ") + (search == ChildSearch::Snapshot ? "Snapshot" : "ProcessList"));
  if (children.empty() || openFails) return nullptr;
  return std::make_unique<FakeProcessHandle>(log_, nowMs_, children.back(), openHandles);
}

void FakeProcesses::StartChild(int64_t runsForMs, uint32_t exitCode) {
  children.push_back({nowMs_ + runsForMs, exitCode, true});
}

}  // namespace tovrek
