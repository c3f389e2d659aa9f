#include "actions/leave_windows.h"

#include <string>

#include "actions/wait_for_program.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "media/play_media.h"

namespace tovrek {

namespace {

constexpr int kShellStarted = 33;
constexpr int kShowNormal = 1;

// The program to run before the session ends. One that cannot be started
// is skipped without a message; one that starts is waited for until its
// process ends.
void RunProgramBefore(Tovrek& t, EndMode mode) {
  const std::string program = Trim(t.options.ProgHerstart[static_cast<size_t>(mode)]);
  if (program.empty()) return;
  NoteChildrenBeforeLaunch(t);
  int result = t.os.shell.Execute("Open", program, {}, {}, kShowNormal);
  if (result < kShellStarted) result = t.os.shell.Execute("", program, {}, {}, kShowNormal);
  if (result < kShellStarted) return;
  t.launch.BarInactive = 1;
  WaitForLaunchedProgram(t);
  t.launch.BarInactive = 0;
}

// Shutting down forces programs to close and powers off; log off and
// restart do not force.
uint32_t ExitFlags(EndMode mode) {
  if (mode == EndMode::ShutDown) return exit_flag::ShutDown | exit_flag::Force | exit_flag::PowerOff;
  return static_cast<uint32_t>(mode);
}

}  // namespace

void LeaveWindows(Tovrek& t, EndMode mode) {
  if (t.core.Ending) return;
  t.os.shell.TrayDelete();
  StopAllMedia(t);
  UnloadForms(t, UnloadWhich::AllDialogs);
  t.os.session.EnableShutdownPrivilege();
  RunProgramBefore(t, mode);
  UnloadForms(t, UnloadWhich::EndOfProgram);
  t.os.session.EndSession(ExitFlags(mode));
  t.core.Ending = true;
  t.os.system.EndProcess();
}

}  // namespace tovrek
