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
  // Dispatches the window messages waiting now, timers included. False when
  // the program has been asked to end.
  virtual bool PumpMessages() = 0;
  // MsgWaitForMultipleObjects with no handles and QS_ALLINPUT: waits until
  // a message arrives or the time runs out. True when a message arrived.
  virtual bool WaitForMessages(int milliseconds) = 0;
};

}  // namespace tovrek
