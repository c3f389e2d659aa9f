// The monitors of the desktop. EnumDisplayMonitors and GetMonitorInfoA came
// with Windows 98 and 2000: they are looked up when asked for, and a system
// without them has the one screen GetSystemMetrics measures.
#include "platform/win32/win32_system.h"
#include "platform/win32/lazy_library.h"

namespace tovrek {

namespace {

using EnumMonitors = BOOL(WINAPI*)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);
using MonitorInfoOf = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);

struct Listing {
  MonitorInfoOf infoOf;
  std::vector<MonitorArea> found;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  Listing& listing = *reinterpret_cast<Listing*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!listing.infoOf(monitor, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  listing.found.push_back({{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  return TRUE;
}

}  // namespace

std::vector<MonitorArea> Win32System::Monitors() {
  const auto enumMonitors = User32Function<EnumMonitors>("EnumDisplayMonitors");
  Listing listing{User32Function<MonitorInfoOf>("GetMonitorInfoA"), {}};
  if (enumMonitors && listing.infoOf) enumMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&listing));
  if (!listing.found.empty()) return listing.found;
  const Point size = ScreenPixels();
  return {{{0, 0, size.x, size.y}, true}};
}

}  // namespace tovrek
