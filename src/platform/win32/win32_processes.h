// Finding this program's children: Toolhelp, or on NT 4 the process list of
// psapi with the parent id from ntdll. Both libraries are reached through
// GetProcAddress, so that the program loads where one of them is missing.
#pragma once

#include <windows.h>

#include "platform/processes.h"

namespace tovrek {

class Win32Processes : public Processes {
 public:
  std::vector<uint32_t> ChildProcessIds(ChildSearch search) override;
  std::unique_ptr<ProcessHandle> FindLastChildProcess(ChildSearch search,
                                                      const std::vector<uint32_t>& before) override;
};

}  // namespace tovrek
