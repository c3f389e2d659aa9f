#include "core/pump_pause.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

void PumpPause(Tovrek& t, double seconds) {
  Clock& clock = t.os.clock;
  Timers& timers = t.os.timers;
  const int64_t total = RoundHalfEven(seconds * 1000);
  const uint32_t start = clock.TickCount();
  int64_t remaining = total < 0 ? 0 : total;
  t.poll.KeepWaiting = true;
  while (t.poll.KeepWaiting || t.bar.PauseAfterDialog != 2) {
    if (!timers.WaitForMessages(static_cast<int>(remaining))) break;  // the time is up
    if (!timers.PumpMessages() || t.core.Ending) break;
    // Unsigned arithmetic keeps the elapsed time right across the wrap of
    // the tick count.
    const int64_t elapsed = static_cast<uint32_t>(clock.TickCount() - start);
    remaining = total - elapsed;
    if (remaining < 0) remaining = 0;
  }
  t.poll.KeepWaiting = false;
}

void ReleasePause(Tovrek& t) { t.poll.KeepWaiting = false; }

}  // namespace tovrek
