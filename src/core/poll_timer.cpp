#include "core/poll_timer.h"

#include "core/tovrek.h"

namespace tovrek {

// The hot keys rest only together with the poll: a poll that is stopped on
// purpose (a dialog, a menu) leaves them ticking, as does one started anew.
void StopPollTimer(Tovrek& t) {
  t.os.timers.Stop(TimerId::Poll);
  t.os.timers.Wake(TimerId::HotKeys);
}

void StartPollTimer(Tovrek& t) {
  t.os.timers.Start(TimerId::Poll, kPollInterval);
  t.os.timers.Wake(TimerId::HotKeys);
}

}  // namespace tovrek
