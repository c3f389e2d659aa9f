#include "actions/wait_for_program.h"

#include <memory>

#include "core/idle_restart.h"
#include "core/pump_pause.h"
#include "core/tovrek.h"
#include "platform/processes.h"

namespace tovrek {

namespace {

constexpr double kWaitStep = 0.1;  // seconds between two looks at the child
constexpr uint8_t kNt4 = 2;        // OsKind of Windows NT 4

bool StillInactive(const Tovrek& t) { return t.launch.BarInactive == 1 && !t.core.Ending; }

}  // namespace

void WaitForLaunchedProgram(Tovrek& t, WaitEnd end) {
  const bool nt4 = t.core.OsKind == kNt4;
  std::unique_ptr<ProcessHandle> child =
      t.os.processes.FindLastChildProcess(nt4 ? ChildSearch::ProcessList : ChildSearch::Snapshot);
  if (nt4 && t.options.AutoActiveer == 1 && end == WaitEnd::AsLaunch) {
    // Only the tray icon ends this wait.
    while (StillInactive(t)) PumpPause(t, kWaitStep);
  } else {
    // Only a process that still runs is waited for: an exit code other than
    // STILL_ACTIVE, whatever its value, means the program has ended.
    for (;;) {
      uint32_t code = 0;
      const bool read = child && child->ExitCode(code);
      PumpPause(t, kWaitStep);
      if (!read || code != kStillActive || !StillInactive(t)) break;
    }
  }
  child.reset();
  PostponeIdleRestart(t);
}

}  // namespace tovrek
