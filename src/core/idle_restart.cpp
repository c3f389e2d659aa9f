#include "core/idle_restart.h"

#include "bar/tray_icon.h"
#include "core/paths.h"
#include "core/startup.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

namespace {

constexpr int kShellStarted = 33;  // a shell start below this has failed

// The clipboard item as the only line of the hand-off file. True when the
// file was written.
bool WriteHandOff(Tovrek& t, const std::string& path) {
  if (t.items[ItemTable::ClipSlot].Tooltip.empty()) return false;
  std::string content;
  WriteItemLine(t, ItemTable::ClipSlot, content);
  return t.text.Write(path, content);
}

// A blank follows the slash, so that a group named like a switch ("Lock")
// comes back as that group and not as the switch.
std::string RerunParameters(const Tovrek& t) {
  std::string parameters = std::string(kRerunPrefix) + t.paths.UserName + " / " + t.paths.GroupName;
  if (t.bar.Locked) parameters += " /LOCK";
  return parameters;
}

}  // namespace

void PostponeIdleRestart(Tovrek& t) {
  if (t.options.Reload == 0 && t.core.RestartStamp != 0) t.core.RestartStamp = t.os.clock.SecondsSinceMidnight();
}

void RestartProgram(Tovrek& t) {
  const std::string handOff = JoinPath(t.core.AppFolder, kHandOffFile);
  const bool wroteHandOff = WriteHandOff(t, handOff);
  t.os.shell.TrayDelete();
  // The running program's own file: the copy that was started, whatever
  // its name.
  const std::string program = CutAtNul(t.os.system.ModuleFileName());
  const int started = t.os.shell.Execute("Open", program, RerunParameters(t), {}, start_mode::Normal);
  if (started >= kShellStarted) {
    t.core.RestartStamp = -1;
    ExitProgram(t);
    return;
  }
  // No new copy: this one stays, as it was.
  if (wroteHandOff) t.os.files.Delete(handOff);
  if (t.options.BalkIcoon != 1) t.os.shell.TrayAdd(TrayTip(t));
  t.core.RestartStamp = t.os.clock.SecondsSinceMidnight();
}

bool RestartWhenIdle(Tovrek& t) {
  CoreState& c = t.core;
  if (t.options.Reload != 0 || c.RestartStamp == 0) return false;
  const double now = t.os.clock.SecondsSinceMidnight();
  if (now - c.RestartStamp <= t.options.HerstartInterval) return false;
  if (t.os.timers.IsOn(TimerId::NowPlaying) || t.os.timers.IsOn(TimerId::DisplayRecovery)) {
    c.RestartStamp = now;  // postponed while music plays or a display mode may be undone
    return true;
  }
  RestartProgram(t);
  return t.core.Ending;
}

}  // namespace tovrek
