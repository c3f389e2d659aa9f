#include "desktop/display_undo.h"

#include "core/tovrek.h"
#include "desktop/display_change.h"
#include "desktop/recovery_file.h"

namespace tovrek {

// The window is timed by the tick count rather than the time of day, so
// that a switch just before midnight closes after 10 seconds too, and the
// unsigned difference stays right across the wrap of the tick count.
void TimerBeeldHerstel(Tovrek& t) {
  DisplayState& d = t.display;
  const uint32_t now = t.os.clock.TickCount();
  if (!d.UndoRunning) {
    d.UndoRunning = true;
    d.UndoStart = now;
    d.UndoLastTick = now;
    return;
  }
  if (static_cast<uint32_t>(d.UndoLastTick - d.UndoStart) > kUndoWindowMs) {
    t.os.timers.Stop(TimerId::DisplayRecovery);
    d.UndoRunning = false;
    // The switch has stood its time: the next start keeps it.
    DeleteRecoveryFile(t, RecoveryFile::Undo);
    return;
  }
  d.UndoLastTick = now;
  if (KeyHeld(t.os.input, vk::Control) && KeyHeld(t.os.input, vk::Return)) {
    ControleerFoutbestand(t, 1, AfterDepthSwitch::ReadOptions);
    d.UndoRunning = false;
  }
}

}  // namespace tovrek
