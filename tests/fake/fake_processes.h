// A scripted fake of the processes port: the children a test lets the
// launched programs be, each ending with its exit code at a time on the fake
// clock. Calls go to the shared log as "FindLastChildProcess Snapshot",
// "GetExitCodeProcess 259" and "CloseHandle".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/processes.h"

namespace tovrek {

struct CallLog;

class FakeProcesses : public Processes {
 public:
  // `nowMs` is the fake clock's time, read whenever an exit code is asked.
  FakeProcesses(CallLog& log, const int64_t& nowMs) : log_(log), nowMs_(nowMs) {}

  // The children that run now, by id.
  std::vector<uint32_t> ChildProcessIds(ChildSearch search) override;
  std::unique_ptr<ProcessHandle> FindLastChildProcess(ChildSearch search,
                                                      const std::vector<uint32_t>& before) override;

  struct Child {
    int64_t endsAtMs = 0;      // still active before this time
    uint32_t exitCode = 0;     // reported from then on
    bool readable = true;      // false: GetExitCodeProcess fails
    uint32_t id = 0;           // StartChild numbers them from 1001
  };
  // This program's children in process-list order; the last one that was
  // not running before the launch is found.
  std::vector<Child> children;
  bool openFails = false;  // OpenProcess refuses the child
  int openHandles = 0;     // handles handed out and not yet closed

  // A child that runs for `runsForMs` from now and then ends with `exitCode`.
  void StartChild(int64_t runsForMs, uint32_t exitCode);

 private:
  CallLog& log_;
  const int64_t& nowMs_;
};

}  // namespace tovrek
