#include "platform/win32/win32_system.h"

#include <shlobj.h>

#include "core/text_helpers.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

constexpr DWORD kLongestPath = 32768;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string ArgumentsOf(const char* commandLine) {
  if (!commandLine) return {};
  const char* p = commandLine;
  while (IsBlank(*p)) ++p;
  // A quoted name ends at the next quote, so blanks inside it do not split it: "C:\My Apps\a.exe"
  // /s gives /s. Without a closing quote the whole text counts as the name and the result is
  // empty.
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
  // GetVersionExA reads the size to learn which record it was given, so it must be set before the
  // call.
  info.dwOSVersionInfoSize = sizeof info;
  if (!::GetVersionExA(&info)) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

// The buffer grows until the whole path fits, up to the longest path
// Windows has; a path cut short is no path.
std::string Win32System::ModuleFileName() {
  for (DWORD size = MAX_PATH; size <= kLongestPath; size *= 2) {
    std::wstring buffer(size, L'\0');
    const DWORD n = ::GetModuleFileNameW(nullptr, &buffer[0], size);
    if (n == 0) return std::string();
    if (n < size) return Utf8Text(std::wstring_view(buffer.data(), n));
  }
  return std::string();
}

std::string Win32System::CommandLine() { return ArgumentsOf(Utf8Text(::GetCommandLineW()).c_str()); }

std::string Win32System::WindowsFolder() {
  wchar_t buffer[MAX_PATH] = {};
  const UINT n = ::GetWindowsDirectoryW(buffer, MAX_PATH);
  return n > 0 && n < MAX_PATH ? Utf8Text(std::wstring_view(buffer, n)) : std::string();
}

// The item id list the shell hands out is freed by its owner.
std::string Win32System::StartupFolder() {
  LPITEMIDLIST list = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(mainWindow_, CSIDL_STARTUP, &list)) || !list) return {};
  UniqueItemIdList owner(list);
  wchar_t buffer[MAX_PATH] = {};
  if (!::SHGetPathFromIDListW(list, buffer)) return {};
  return Utf8Text(buffer);
}

int Win32System::DriveType(const std::string& root) {
  return static_cast<int>(::GetDriveTypeW(WideText(root).c_str()));
}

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
    // Held is tested first, because whether the mutex existed says nothing when no handle was
    // obtained.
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
