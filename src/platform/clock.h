// Clock, timers of the bar window and the message pump.
#pragma once

#include <cstdint>

namespace tovrek {

// The bar window's timers.
enum class TimerId { Poll = 1, HotKeys = 2, WindowPicker = 3, Playlist = 4, NowPlaying = 5, DisplayRecovery = 6 };

class TimerSink {
 public:
  virtual ~TimerSink() = default;
  virtual void OnTimer(TimerId id) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
  // Milliseconds since the system started.
  virtual uint32_t TickCount() = 0;
  // Blocks without dispatching messages.
  virtual void Sleep(int milliseconds) = 0;
};

class Timers {
 public:
  virtual ~Timers() = default;
  virtual void SetSink(TimerSink* sink) = 0;
  virtual void Start(TimerId id, int milliseconds) = 0;
  virtual void Stop(TimerId id) = 0;
  virtual bool IsOn(TimerId id) = 0;
  // A running timer that rests: it stays on (IsOn) but does not fire until
  // it is woken (its interval starts afresh) or started again. Stop ends
  // the rest with the timer.
  virtual void Rest(TimerId id) = 0;
  virtual void Wake(TimerId id) = 0;
  virtual bool IsResting(TimerId id) = 0;
  // Dispatches the window messages waiting now, timers included. False when
  // the program has been asked to end.
  virtual bool PumpMessages() = 0;
  // MsgWaitForMultipleObjects with no handles and QS_ALLINPUT: waits until
  // a message arrives or the time runs out. True when a message arrived.
  virtual bool WaitForMessages(int milliseconds) = 0;
};

}  // namespace tovrek
