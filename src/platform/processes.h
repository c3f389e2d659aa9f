// Processes: finding the program a launch started, to wait until it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tovrek {

// The exit code GetExitCodeProcess reports while a process still runs.
inline constexpr uint32_t kStillActive = 259;  // STILL_ACTIVE

// How the process list is walked to find this program's children.
enum class ChildSearch {
  Snapshot,     // CreateToolhelp32Snapshot, Process32First/Next
  ProcessList,  // NT 4: EnumProcesses, then NtQueryInformationProcess per process
};

// A process opened with query rights; destroying it closes the handle.
class ProcessHandle {
 public:
  virtual ~ProcessHandle() = default;
  ProcessHandle() = default;
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  // GetExitCodeProcess: kStillActive while the process runs. False when the
  // handle cannot be read.
  virtual bool ExitCode(uint32_t& code) = 0;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // The ids of this process's children that run now.
  virtual std::vector<uint32_t> ChildProcessIds(ChildSearch search) = 0;
  // The last child of this process in the process list (the program the
  // shell started last) that is not one of `before`, opened with
  // query-information rights. Null when there is no such child or it cannot
  // be opened.
  virtual std::unique_ptr<ProcessHandle> FindLastChildProcess(ChildSearch search,
                                                              const std::vector<uint32_t>& before) = 0;
};

}  // namespace tovrek
