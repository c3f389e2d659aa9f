#include "actions/wait_for_program.h"

#include <memory>

#include "core/idle_restart.h"
#include "core/pump_pause.h"
#include "core/tovrek.h"
#include "platform/processes.h"

namespace tovrek {

namespace {

constexpr double kWaitStep = 0.1;  // seconds between two looks at the child
constexpr uint8_t kNt4 = 2;        // OsKind of Windows NT 4: no Toolhelp

bool StillInactive(const Tovrek& t) { return t.launch.BarInactive == 1 && !t.core.Ending; }

ChildSearch SearchFor(const Tovrek& t) { return t.core.OsKind == kNt4 ? ChildSearch::ProcessList : ChildSearch::Snapshot; }

}  // namespace

void NoteChildrenBeforeLaunch(Tovrek& t) { t.launch.ChildrenBeforeLaunch = t.os.processes.ChildProcessIds(SearchFor(t)); }

void WaitForLaunchedProgram(Tovrek& t) {
  std::unique_ptr<ProcessHandle> child = t.os.processes.FindLastChildProcess(SearchFor(t), t.launch.ChildrenBeforeLaunch);
  t.launch.ChildrenBeforeLaunch.clear();
  // Only a process that still runs is waited for: an exit code other than
  // STILL_ACTIVE, whatever its value, means the program has ended. A click
  // on the tray icon that switches the bar back on ends the wait too.
  for (;;) {
    uint32_t code = 0;
    const bool read = child && child->ExitCode(code);
    PumpPause(t, kWaitStep);
    if (!read || code != kStillActive || !StillInactive(t)) break;
  }
  child.reset();
  PostponeIdleRestart(t);
}

}  // namespace tovrek
