/*
 * Plays child processes by time instead of running them: a child is a record with an end time, and
 * it counts as running while the shared time is below that. StartChild adds records, and the
 * searches and the handles they give out read them, logging each query.
 */
#include "fake/fake_processes.h"

#include <algorithm>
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
    // At the end moment itself the child has ended: started at 1000 for 500 ms, it is still active
    // at 1499 and gives its exit code at 1500.
    code = nowMs_ < child_.endsAtMs ? kStillActive : child_.exitCode;
    log_.Add("GetExitCodeProcess " + std::to_string(code));
    return true;
  }

 private:
  CallLog& log_;
  const int64_t& nowMs_;
  // A copy, so children added later cannot leave the handle with a dangling reference when the
  // vector grows.
  FakeProcesses::Child child_;
  int& openHandles_;
};

}  // namespace

std::vector<uint32_t> FakeProcesses::ChildProcessIds(ChildSearch search) {
  log_.Add(std::string("ChildProcessIds ") + (search == ChildSearch::Snapshot ? "Snapshot" : "ProcessList"));
  std::vector<uint32_t> ids;
  for (const Child& c : children)
    if (nowMs_ < c.endsAtMs) ids.push_back(c.id);
  return ids;
}

std::unique_ptr<ProcessHandle> FakeProcesses::FindLastChildProcess(ChildSearch search,
                                                                   const std::vector<uint32_t>& before) {
  log_.Add(std::string("FindLastChildProcess ") + (search == ChildSearch::Snapshot ? "Snapshot" : "ProcessList"));
  if (openFails) return nullptr;
  // Newest first, skipping ids in the earlier list. Ended children are found too, so a short-lived
  // one still yields its exit code.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (std::find(before.begin(), before.end(), it->id) == before.end())
      return std::make_unique<FakeProcessHandle>(log_, nowMs_, *it, openHandles);
  return nullptr;
}

void FakeProcesses::StartChild(int64_t runsForMs, uint32_t exitCode) {
  // Ids follow the list's size before the push: 1001, then 1002.
  children.push_back({nowMs_ + runsForMs, exitCode, true, static_cast<uint32_t>(1001 + children.size())});
}

}  // namespace tovrek
