// Prints the monitors Windows reports, one a line:
// "left,top,right,bottom<TAB>1 for the primary, else 0". A helper of the
// end-to-end scenarios, never shipped: it may call what Windows 95 lacks.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoA(monitor, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  std::printf("%ld,%ld,%ld,%ld\t%d\n", static_cast<long>(r.left), static_cast<long>(r.top),
              static_cast<long>(r.right), static_cast<long>(r.bottom), (info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0);
  return TRUE;
}

}  // namespace

int main() {
  ::EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0);
  std::fflush(stdout);
  return 0;
}
