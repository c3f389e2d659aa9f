// A yardstick for the idle benchmark (e2e/bench/idle_cpu.sh): the least a
// Win32 program with a 50 ms timer costs under Wine. One hidden window, its
// timer, a plain message loop and nothing else. It ends after SECONDS (never
// without an argument) and then prints how many ticks it got:
//   timer_only [SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kIntervalMs = 50;
constexpr const char* kClassName = "TimerOnly";

struct Run {
  long ticks = 0;
  DWORD start = 0;
  DWORD lengthMs = 0;  // 0: runs until ended
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return ::DefWindowProcA(window, message, wParam, lParam);
  Run* run = reinterpret_cast<Run*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (run) {
    ++run->ticks;
    if (run->lengthMs != 0 && ::GetTickCount() - run->start >= run->lengthMs) ::PostQuitMessage(0);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Run run;
  run.start = ::GetTickCount();
  if (argc > 1) run.lengthMs = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) * 1000;
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = kClassName;
  if (!::RegisterClassA(&wc)) return 1;
  HWND window = ::CreateWindowExA(0, kClassName, "timer_only", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
  if (!::SetTimer(window, kTimerId, kIntervalMs, nullptr)) return 1;
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
  ::KillTimer(window, kTimerId);
  ::DestroyWindow(window);
  std::printf("ticks %ld in %lu ms\n", run.ticks, static_cast<unsigned long>(::GetTickCount() - run.start));
  return 0;
}
