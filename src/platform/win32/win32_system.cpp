#include "platform/win32/win32_system.h"

#include <shlobj.h>

#include "core/text_helpers.h"
#include "platform/win32/win32_screen.h"

namespace tovrek {

namespace {

constexpr int kPathBuffer = 260;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string ArgumentsOf(const char* commandLine) {
  if (!commandLine) return {};
  const char* p = commandLine;
  while (IsBlank(*p)) ++p;
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && !IsBlank(*p)) ++p;
  }
  while (IsBlank(*p)) ++p;
  return p;
}

OsVersion Win32System::Version() {
  OSVERSIONINFOA info{};
  static_assert(sizeof info == 148, "the version record is asked for with size 148");
  info.dwOSVersionInfoSize = sizeof info;
  if (!::GetVersionExA(&info)) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

std::string Win32System::ModuleFileName() {
  char buffer[kPathBuffer] = {};
  const DWORD n = ::GetModuleFileNameA(::GetModuleHandleA(nullptr), buffer, kPathBuffer);
  return n > 0 && n < kPathBuffer ? std::string(buffer, n) : std::string();
}

std::string Win32System::CommandLine() { return ArgumentsOf(::GetCommandLineA()); }

std::string Win32System::WindowsFolder() {
  char buffer[kPathBuffer] = {};
  const UINT n = ::GetWindowsDirectoryA(buffer, kPathBuffer);
  return n > 0 && n < kPathBuffer ? std::string(buffer, n) : std::string();
}

// The item id list the shell hands out is freed by its owner.
std::string Win32System::StartupFolder() {
  LPITEMIDLIST list = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(mainWindow_, CSIDL_STARTUP, &list)) || !list) return {};
  UniqueItemIdList owner(list);
  char buffer[kPathBuffer] = {};
  if (!::SHGetPathFromIDListA(list, buffer)) return {};
  return CutAtNul(std::string(buffer, kPathBuffer));
}

int Win32System::DriveType(const std::string& root) { return static_cast<int>(::GetDriveTypeA(root.c_str())); }

uint32_t Win32System::LogicalDrives() { return static_cast<uint32_t>(::GetLogicalDrives()); }

// Twips per pixel from the screen's logical resolution (15 at 96 dpi); the
// colour depth is the main window's.
ScreenInfo Win32System::Screen() {
  ScreenInfo s;
  {
    WindowDC screen(nullptr);
    if (screen) s.twipsPerPixel = TwipsPerPixel(::GetDeviceCaps(screen.Get(), LOGPIXELSX));
  }
  const Point size = ScreenPixels();
  s.width = size.x;
  s.height = size.y;
  WindowDC bar(mainWindow_);
  if (bar) s.bitsPerPixel = ::GetDeviceCaps(bar.Get(), BITSPIXEL);
  return s;
}

Point Win32System::ScreenPixels() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

InstanceGuard Win32System::ClaimInstanceGuard() {
  if (!guardTaken_) {
    guardTaken_ = true;
    const bool existed = instanceGuard_.Create(kInstanceMutexName);
    guard_ = !instanceGuard_.Held() ? InstanceGuard::Unavailable
             : existed             ? InstanceGuard::HeldElsewhere
                                   : InstanceGuard::Claimed;
  }
  return guard_;
}

void Win32System::FailQuietlyOnMissingMedia() {
  // SetErrorMode only replaces: the flags already set are kept.
  const UINT before = ::SetErrorMode(SEM_FAILCRITICALERRORS);
  ::SetErrorMode(before | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

void Win32System::EndProcess() {
  windows_.DestroyMainWindows();
  ::PostQuitMessage(0);
}

}  // namespace tovrek
