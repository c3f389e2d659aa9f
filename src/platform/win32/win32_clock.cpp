#include "platform/win32/win32_clock.h"

namespace tovrek {

namespace {

constexpr UINT_PTR kFirstTimer = static_cast<UINT_PTR>(TimerId::Poll);
constexpr UINT_PTR kLastTimer = static_cast<UINT_PTR>(TimerId::DisplayRecovery);
constexpr UINT_PTR kBeatTimer = 100;  // the Win32 timer of the poll and the hot keys
constexpr UINT kBeatInterval = 50;    // ms
// The timers that ride on the beat, in the order it fires them.
constexpr TimerId kBeatOrder[] = {TimerId::Poll, TimerId::HotKeys};

}  // namespace

double Win32Clock::SecondsSinceMidnight() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

uint32_t Win32Clock::TickCount() { return static_cast<uint32_t>(::GetTickCount()); }

void Win32Clock::Sleep(int milliseconds) { ::Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0); }

Win32Timers::~Win32Timers() {
  if (!::IsWindow(window_)) return;
  for (TimerId id : running_)
    if (onBeat_.count(id) == 0 && resting_.count(id) == 0) ::KillTimer(window_, static_cast<UINT_PTR>(id));
  if (beatRunning_) ::KillTimer(window_, kBeatTimer);
}

bool Win32Timers::OnBeat(TimerId id, int milliseconds) {
  return (id == TimerId::Poll || id == TimerId::HotKeys) && milliseconds == static_cast<int>(kBeatInterval);
}

// A timer that joins a running beat ticks at the beat's next tick, at most
// one interval away, as a timer of its own would.
void Win32Timers::StartBeat() {
  if (!beatRunning_) beatRunning_ = ::SetTimer(window_, kBeatTimer, kBeatInterval, nullptr) != 0;
}

bool Win32Timers::BeatNeeded() const {
  for (TimerId id : onBeat_)
    if (resting_.count(id) == 0) return true;
  return false;
}

void Win32Timers::StopBeatIfUnused() {
  if (beatRunning_ && !BeatNeeded()) {
    ::KillTimer(window_, kBeatTimer);
    beatRunning_ = false;
  }
}

// Starting a running timer starts its interval again, as SetTimer does
// (a timer on the beat keeps the beat's).
void Win32Timers::Start(TimerId id, int milliseconds) {
  resting_.erase(id);
  const bool wasOnBeat = onBeat_.erase(id) > 0;
  if (OnBeat(id, milliseconds)) {
    if (running_.count(id) > 0 && !wasOnBeat) ::KillTimer(window_, static_cast<UINT_PTR>(id));
    StartBeat();
    if (beatRunning_) {
      onBeat_.insert(id);
      running_.insert(id);
    } else {
      running_.erase(id);
    }
    return;
  }
  StopBeatIfUnused();
  ArmTimer(id, milliseconds);
}

void Win32Timers::ArmTimer(TimerId id, int milliseconds) {
  const UINT interval = milliseconds > 0 ? static_cast<UINT>(milliseconds) : 1;
  if (::SetTimer(window_, static_cast<UINT_PTR>(id), interval, nullptr) != 0) {
    running_.insert(id);
    intervals_[id] = milliseconds;
  } else {
    running_.erase(id);
  }
}

void Win32Timers::Stop(TimerId id) {
  if (running_.erase(id) == 0) return;
  const bool wasResting = resting_.erase(id) > 0;
  if (onBeat_.erase(id) > 0)
    StopBeatIfUnused();
  else if (!wasResting)
    ::KillTimer(window_, static_cast<UINT_PTR>(id));
}

bool Win32Timers::IsOn(TimerId id) { return running_.count(id) > 0; }

// A resting timer costs nothing: the beat stops once every timer on it
// rests, and a timer of its own is killed until it wakes.
void Win32Timers::Rest(TimerId id) {
  if (running_.count(id) == 0 || !resting_.insert(id).second) return;
  if (onBeat_.count(id) > 0)
    StopBeatIfUnused();
  else
    ::KillTimer(window_, static_cast<UINT_PTR>(id));
}

void Win32Timers::Wake(TimerId id) {
  if (resting_.erase(id) == 0) return;
  if (onBeat_.count(id) > 0) {
    StartBeat();
    return;
  }
  ArmTimer(id, intervals_[id]);
}

bool Win32Timers::IsResting(TimerId id) { return resting_.count(id) > 0; }

// Dispatches what is waiting now. WM_QUIT is put back, so that the loop
// that owns it (the main message loop) still sees it.
bool Win32Timers::PumpMessages() {
  MSG msg{};
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    Dispatch(msg);
  }
  return true;
}

void Win32Timers::Dispatch(MSG& msg) {
  if (filter_ && filter_(msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

// With no handles, WAIT_OBJECT_0 means that input arrived.
bool Win32Timers::WaitForMessages(int milliseconds) {
  const DWORD timeout = milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0;
  return ::MsgWaitForMultipleObjects(0, nullptr, FALSE, timeout, QS_ALLINPUT) == WAIT_OBJECT_0;
}

// KillTimer leaves a WM_TIMER already queued in place, so a stopped timer
// can still tick once; it is dropped here.
void Win32Timers::Fire(UINT_PTR timerId) {
  if (timerId == kBeatTimer) {
    for (TimerId id : kBeatOrder)
      if (sink_ && onBeat_.count(id) > 0 && resting_.count(id) == 0) sink_->OnTimer(id);
    return;
  }
  if (timerId < kFirstTimer || timerId > kLastTimer) return;
  const TimerId id = static_cast<TimerId>(timerId);
  if (sink_ && IsOn(id) && onBeat_.count(id) == 0 && resting_.count(id) == 0) sink_->OnTimer(id);
}

void Win32Timers::WindowGone() {
  running_.clear();
  resting_.clear();
  onBeat_.clear();
  beatRunning_ = false;
}

}  // namespace tovrek
