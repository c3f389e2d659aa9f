#include "platform/win32/win32_session.h"

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace tovrek {

// No result is tested: on Windows 9x there is no token and the calls fail.
void Win32Session::EnableShutdownPrivilege() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) return;
  UniqueHandle token(raw);
  TOKEN_PRIVILEGES wanted{};
  if (!::LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &wanted.Privileges[0].Luid)) return;
  wanted.PrivilegeCount = 1;
  wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  TOKEN_PRIVILEGES previous{};
  DWORD previousSize = sizeof previous;
  ::AdjustTokenPrivileges(token.Get(), FALSE, &wanted, sizeof previous, &previous, &previousSize);
}

bool Win32Session::EndSession(uint32_t flags) { return ::ExitWindowsEx(flags, 0) != FALSE; }

}  // namespace tovrek
