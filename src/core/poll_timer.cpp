/*
 * Starts and stops the timer behind TimerTick, every kPollInterval milliseconds.
 */
#include "core/poll_timer.h"

#include "core/tovrek.h"

namespace tovrek {

void StopPollTimer(Tovrek& t) { t.os.timers.Stop(TimerId::Poll); }

void StartPollTimer(Tovrek& t) { t.os.timers.Start(TimerId::Poll, kPollInterval); }

}  // namespace tovrek
