// The yardsticks of the idle and start-up benchmarks (e2e/bench/): the least
// a program that watches the screen edges can cost under Wine. A hidden
// window with one or two 50 ms timers; each tick reads the pointer and three
// keys (Shift, Ctrl, Alt), as an edge poller must, and does nothing else. It
// ends after SECONDS (never without an argument, or with 0) or when its
// window is closed, and then prints how many ticks it got:
//   edge_poll_one [SECONDS]      edge_poll_two [SECONDS]
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace edge_poller {

constexpr UINT kIntervalMs = 50;

struct Run {
  long ticks = 0;
  long reads = 0;  // pointer positions and keys seen down, so that nothing is optimised away
  DWORD start = 0;
  DWORD lengthMs = 0;  // 0: runs until its window is closed
};

inline void Tick(Run& run) {
  ++run.ticks;
  POINT p{};
  if (::GetCursorPos(&p)) run.reads += p.x + p.y > 0 ? 1 : 0;
  for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (::GetAsyncKeyState(key) < 0) ++run.reads;
  if (run.lengthMs != 0 && ::GetTickCount() - run.start >= run.lengthMs) ::PostQuitMessage(0);
}

inline LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Run* run = reinterpret_cast<Run*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_TIMER:
      if (run) Tick(*run);
      return 0;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

// Runs the poller with `timers` timers under the window class `className`
// (which the start-up benchmark waits for).
inline int Main(int argc, char** argv, int timers, const char* className) {
  Run run;
  run.start = ::GetTickCount();
  if (argc > 1) run.lengthMs = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) * 1000;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = className;
  if (!::RegisterClassA(&wc)) return 1;
  HWND window = ::CreateWindowExA(0, className, className, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
  for (int id = 1; id <= timers; ++id)
    if (!::SetTimer(window, static_cast<UINT_PTR>(id), kIntervalMs, nullptr)) return 1;
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
  if (::IsWindow(window)) ::DestroyWindow(window);
  std::printf("ticks %ld in %lu ms\n", run.ticks, static_cast<unsigned long>(::GetTickCount() - run.start));
  return 0;
}

}  // namespace edge_poller
