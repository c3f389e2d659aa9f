// The clock, the timers of the main window and the message pump.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>

#include "platform/clock.h"

namespace tovrek {

class Win32Clock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  uint32_t TickCount() override;
  void Sleep(int milliseconds) override;
};

// Timers are window timers of the main window, one Win32 timer per TimerId
// with the same number, except the poll and the hot keys: at their usual
// 50 ms both ride on one Win32 timer (the beat), which fires the poll and
// then the hot keys, each only while it is on. Each is still started and
// stopped on its own; one timer costs one message round trip instead of
// two. WM_TIMER reaches the sink through Fire.
class Win32Timers : public Timers {
 public:
  explicit Win32Timers(HWND window) : window_(window) {}
  ~Win32Timers() override;
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  void SetSink(TimerSink* sink) override { sink_ = sink; }
  void Start(TimerId id, int milliseconds) override;
  void Stop(TimerId id) override;
  bool IsOn(TimerId id) override;
  void Rest(TimerId id) override;
  void Wake(TimerId id) override;
  bool IsResting(TimerId id) override;
  bool PumpMessages() override;
  bool WaitForMessages(int milliseconds) override;

  // Sees each message before it is dispatched, in the pump as in the main
  // loop (the forms host's keyboard handling); true when it took it.
  using MessageFilter = std::function<bool(MSG&)>;
  void SetMessageFilter(MessageFilter filter) { filter_ = std::move(filter); }
  // Translates and dispatches a message the filter did not take.
  void Dispatch(MSG& msg);

  // A WM_TIMER of the main window, with the Win32 timer id.
  void Fire(UINT_PTR timerId);
  // The main window is gone, and its timers with it.
  void WindowGone();

 private:
  HWND window_;
  TimerSink* sink_ = nullptr;
  MessageFilter filter_;
  // Whether a timer rides on the beat at this interval.
  static bool OnBeat(TimerId id, int milliseconds);
  void StartBeat();
  void StopBeatIfUnused();
  // The beat is needed while a timer on it is on and not resting.
  bool BeatNeeded() const;
  void ArmTimer(TimerId id, int milliseconds);

  std::set<TimerId> running_;
  std::set<TimerId> onBeat_;  // the running timers that ride on the beat
  std::set<TimerId> resting_;  // running timers that do not fire for now
  std::map<TimerId, int> intervals_;  // of the running timers off the beat
  bool beatRunning_ = false;
};

}  // namespace tovrek
