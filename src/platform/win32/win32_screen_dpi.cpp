#include "platform/win32/win32_screen_dpi.h"

#include <windows.h>

#include "platform/win32/lazy_library.h"
#include "platform/win32/win32_screen.h"

namespace tovrek {

namespace {

using MonitorFromPointFn = HMONITOR(WINAPI*)(POINT, DWORD);
using MonitorFromRectFn = HMONITOR(WINAPI*)(LPCRECT, DWORD);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using SetProcessDpiAwarenessContextFn = BOOL(WINAPI*)(HANDLE);
using SetProcessDpiAwarenessFn = HRESULT(WINAPI*)(int);
using SetProcessDPIAwareFn = BOOL(WINAPI*)();

constexpr int kEffectiveDpi = 0;           // MDT_EFFECTIVE_DPI
constexpr int kPerMonitorAware = 2;        // PROCESS_PER_MONITOR_DPI_AWARE
constexpr DWORD kNearestMonitor = 0x2;     // MONITOR_DEFAULTTONEAREST
// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and _PER_MONITOR_AWARE.
const HANDLE kPerMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const HANDLE kPerMonitorV1 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));

LazyLibrary& Shcore() {
  static LazyLibrary library("shcore.dll");
  return library;
}

int DpiOfMonitor(HMONITOR monitor) {
  if (!monitor) return ScreenDotsPerInch();
  const auto getDpi = Shcore().Get<GetDpiForMonitorFn>("GetDpiForMonitor");
  UINT x = 0, y = 0;
  if (!getDpi || FAILED(getDpi(monitor, kEffectiveDpi, &x, &y)) || x == 0) return ScreenDotsPerInch();
  return static_cast<int>(x);
}

}  // namespace

int Win32ScreenDpi::MonitorDpiAt(Point screen) {
  static const auto fromPoint = User32Function<MonitorFromPointFn>("MonitorFromPoint");
  if (!fromPoint) return ScreenDotsPerInch();
  return DpiOfMonitor(fromPoint(POINT{screen.x, screen.y}, kNearestMonitor));
}

int MonitorDpiOf(const RECT& area) {
  static const auto fromRect = User32Function<MonitorFromRectFn>("MonitorFromRect");
  if (!fromRect) return ScreenDotsPerInch();
  return DpiOfMonitor(fromRect(&area, kNearestMonitor));
}

void DeclareDpiAwareness() {
  // Where the contexts exist, a refusal of both means that the manifest
  // has declared the awareness already.
  if (const auto context = User32Function<SetProcessDpiAwarenessContextFn>("SetProcessDpiAwarenessContext")) {
    if (!context(kPerMonitorV2)) context(kPerMonitorV1);
    return;
  }
  if (const auto awareness = Shcore().Get<SetProcessDpiAwarenessFn>("SetProcessDpiAwareness")) {
    const HRESULT result = awareness(kPerMonitorAware);
    if (SUCCEEDED(result) || result == E_ACCESSDENIED) return;  // denied: already declared
  }
  if (const auto aware = User32Function<SetProcessDPIAwareFn>("SetProcessDPIAware")) aware();
}

}  // namespace tovrek
