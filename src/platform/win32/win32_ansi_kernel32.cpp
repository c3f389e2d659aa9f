// The wide file, module and profile functions of kernel32, bound late (see
// win32_late_import.h); on Windows 9x through their A forms.
#include <string>

#include "platform/win32/win32_ansi_text.h"
#include "platform/win32/win32_late_import.h"

#if !defined(_WIN64)

namespace {

using tovrek::AnsiArg;
using tovrek::CopyInto;
using tovrek::WideOf;

constexpr const char* kKernel32 = "kernel32.dll";
// Windows 9x paths and names are at most MAX_PATH bytes; a DBCS character
// takes two.
constexpr int kAnsiPath = 2 * MAX_PATH;

// A path an A function wrote into `ansi`, `n` its result, for a W caller's
// buffer of `size` characters: the characters copied, or the size needed
// (with the NUL) when the buffer is too small, as the W functions answer.
DWORD PathResult(const char* ansi, DWORD n, LPWSTR buffer, DWORD size) {
  if (n == 0 || n >= static_cast<DWORD>(kAnsiPath)) return 0;
  const std::wstring wide = WideOf(ansi, static_cast<int>(n));
  if (!buffer || size <= wide.size()) return static_cast<DWORD>(wide.size() + 1);
  return static_cast<DWORD>(CopyInto(wide, buffer, static_cast<int>(size)));
}

void CopyFound(const WIN32_FIND_DATAA& from, WIN32_FIND_DATAW& to) {
  to.dwFileAttributes = from.dwFileAttributes;
  to.ftCreationTime = from.ftCreationTime;
  to.ftLastAccessTime = from.ftLastAccessTime;
  to.ftLastWriteTime = from.ftLastWriteTime;
  to.nFileSizeHigh = from.nFileSizeHigh;
  to.nFileSizeLow = from.nFileSizeLow;
  to.dwReserved0 = from.dwReserved0;
  to.dwReserved1 = from.dwReserved1;
  CopyInto(WideOf(from.cFileName), to.cFileName, MAX_PATH);
  CopyInto(WideOf(from.cAlternateFileName), to.cAlternateFileName, 14);
}

}  // namespace

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, CopyFileW, 12, (LPCWSTR from, LPCWSTR to, BOOL failIfExists),
                   (from, to, failIfExists))
static BOOL WINAPI StandIn_CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  return ::CopyFileA(AnsiArg(from).get(), AnsiArg(to).get(), failIfExists);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, CreateDirectoryW, 8, (LPCWSTR path, LPSECURITY_ATTRIBUTES security),
                   (path, security))
static BOOL WINAPI StandIn_CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security) {
  return ::CreateDirectoryA(AnsiArg(path).get(), security);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, HANDLE, CreateFileW, 28,
                   (LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                    DWORD flags, HANDLE model),
                   (path, access, share, security, disposition, flags, model))
static HANDLE WINAPI StandIn_CreateFileW(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                         DWORD disposition, DWORD flags, HANDLE model) {
  return ::CreateFileA(AnsiArg(path).get(), access, share, security, disposition, flags, model);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, HANDLE, CreateSemaphoreW, 16,
                   (LPSECURITY_ATTRIBUTES security, LONG initial, LONG maximum, LPCWSTR name),
                   (security, initial, maximum, name))
static HANDLE WINAPI StandIn_CreateSemaphoreW(LPSECURITY_ATTRIBUTES security, LONG initial, LONG maximum,
                                              LPCWSTR name) {
  return ::CreateSemaphoreA(security, initial, maximum, AnsiArg(name).get());
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, DeleteFileW, 4, (LPCWSTR path), (path))
static BOOL WINAPI StandIn_DeleteFileW(LPCWSTR path) { return ::DeleteFileA(AnsiArg(path).get()); }

TOVREK_LATE_IMPORT(kKernel32, Wide, HANDLE, FindFirstFileW, 8, (LPCWSTR pattern, LPWIN32_FIND_DATAW found),
                   (pattern, found))
static HANDLE WINAPI StandIn_FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found) {
  WIN32_FIND_DATAA ansi{};
  const HANDLE find = ::FindFirstFileA(AnsiArg(pattern).get(), &ansi);
  if (find != INVALID_HANDLE_VALUE && found) CopyFound(ansi, *found);
  return find;
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, FindNextFileW, 8, (HANDLE find, LPWIN32_FIND_DATAW found), (find, found))
static BOOL WINAPI StandIn_FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW found) {
  WIN32_FIND_DATAA ansi{};
  if (!::FindNextFileA(find, &ansi)) return FALSE;
  if (found) CopyFound(ansi, *found);
  return TRUE;
}

TOVREK_LATE_IMPORT(kKernel32, Wide, LPWSTR, GetCommandLineW, 0, (), ())
static LPWSTR WINAPI StandIn_GetCommandLineW() {
  static std::wstring line = WideOf(::GetCommandLineA());
  return &line[0];
}

TOVREK_LATE_IMPORT(kKernel32, Wide, UINT, GetDriveTypeW, 4, (LPCWSTR root), (root))
static UINT WINAPI StandIn_GetDriveTypeW(LPCWSTR root) { return ::GetDriveTypeA(AnsiArg(root).get()); }

TOVREK_LATE_IMPORT(kKernel32, Wide, DWORD, GetFileAttributesW, 4, (LPCWSTR path), (path))
static DWORD WINAPI StandIn_GetFileAttributesW(LPCWSTR path) { return ::GetFileAttributesA(AnsiArg(path).get()); }

TOVREK_LATE_IMPORT(kKernel32, Wide, DWORD, GetModuleFileNameW, 12, (HMODULE module, LPWSTR buffer, DWORD size),
                   (module, buffer, size))
// A buffer too small gets what fits and the answer `size`.
static DWORD WINAPI StandIn_GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  char ansi[kAnsiPath] = {};
  const DWORD n = ::GetModuleFileNameA(module, ansi, kAnsiPath);
  if (n == 0 || n >= static_cast<DWORD>(kAnsiPath) || size == 0) return 0;
  const std::wstring wide = WideOf(ansi, static_cast<int>(n));
  const int copied = CopyInto(wide, buffer, static_cast<int>(size));
  return static_cast<size_t>(copied) < wide.size() ? size : static_cast<DWORD>(copied);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, HMODULE, GetModuleHandleW, 4, (LPCWSTR name), (name))
static HMODULE WINAPI StandIn_GetModuleHandleW(LPCWSTR name) { return ::GetModuleHandleA(AnsiArg(name).get()); }

TOVREK_LATE_IMPORT(kKernel32, Wide, DWORD, GetPrivateProfileStringW, 24,
                   (LPCWSTR section, LPCWSTR key, LPCWSTR fallback, LPWSTR buffer, DWORD size, LPCWSTR file),
                   (section, key, fallback, buffer, size, file))
// A list of names (no section or no key) is NUL-separated: it is converted
// whole and ends with two NULs when cut.
static DWORD WINAPI StandIn_GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback,
                                                     LPWSTR buffer, DWORD size, LPCWSTR file) {
  if (!buffer || size == 0) return 0;
  std::string ansi(2 * static_cast<size_t>(size) + 2, '\0');
  const DWORD n = ::GetPrivateProfileStringA(AnsiArg(section).get(), AnsiArg(key).get(), AnsiArg(fallback).get(),
                                             &ansi[0], static_cast<DWORD>(ansi.size()), AnsiArg(file).get());
  std::wstring wide = WideOf(ansi.c_str(), static_cast<int>(n));
  const bool list = !section || !key;
  const size_t room = list && size >= 2 ? size - 2 : size - 1;
  if (wide.size() > room) wide.resize(room);
  const int copied = CopyInto(wide, buffer, static_cast<int>(size));
  if (list && static_cast<DWORD>(copied) + 1 < size) buffer[copied + 1] = L'\0';
  return static_cast<DWORD>(copied);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, DWORD, GetShortPathNameW, 12, (LPCWSTR path, LPWSTR buffer, DWORD size),
                   (path, buffer, size))
static DWORD WINAPI StandIn_GetShortPathNameW(LPCWSTR path, LPWSTR buffer, DWORD size) {
  char ansi[kAnsiPath] = {};
  const DWORD n = ::GetShortPathNameA(AnsiArg(path).get(), ansi, kAnsiPath);
  return PathResult(ansi, n, buffer, size);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, UINT, GetWindowsDirectoryW, 8, (LPWSTR buffer, UINT size), (buffer, size))
static UINT WINAPI StandIn_GetWindowsDirectoryW(LPWSTR buffer, UINT size) {
  char ansi[kAnsiPath] = {};
  const UINT n = ::GetWindowsDirectoryA(ansi, kAnsiPath);
  return static_cast<UINT>(PathResult(ansi, n, buffer, size));
}

TOVREK_LATE_IMPORT(kKernel32, Wide, HMODULE, LoadLibraryW, 4, (LPCWSTR name), (name))
static HMODULE WINAPI StandIn_LoadLibraryW(LPCWSTR name) { return ::LoadLibraryA(AnsiArg(name).get()); }

// Windows 9x has no MoveFileEx either: its answer, ERROR_CALL_NOT_IMPLEMENTED,
// reaches the caller, which then deletes and renames.
TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, MoveFileExW, 12, (LPCWSTR from, LPCWSTR to, DWORD flags),
                   (from, to, flags))
static BOOL WINAPI StandIn_MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  return ::MoveFileExA(AnsiArg(from).get(), AnsiArg(to).get(), flags);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, MoveFileW, 8, (LPCWSTR from, LPCWSTR to), (from, to))
static BOOL WINAPI StandIn_MoveFileW(LPCWSTR from, LPCWSTR to) {
  return ::MoveFileA(AnsiArg(from).get(), AnsiArg(to).get());
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, RemoveDirectoryW, 4, (LPCWSTR path), (path))
static BOOL WINAPI StandIn_RemoveDirectoryW(LPCWSTR path) { return ::RemoveDirectoryA(AnsiArg(path).get()); }

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, SetCurrentDirectoryW, 4, (LPCWSTR path), (path))
static BOOL WINAPI StandIn_SetCurrentDirectoryW(LPCWSTR path) {
  return ::SetCurrentDirectoryA(AnsiArg(path).get());
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, SetFileAttributesW, 8, (LPCWSTR path, DWORD attributes),
                   (path, attributes))
static BOOL WINAPI StandIn_SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  return ::SetFileAttributesA(AnsiArg(path).get(), attributes);
}

TOVREK_LATE_IMPORT(kKernel32, Wide, BOOL, WritePrivateProfileStringW, 16,
                   (LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file), (section, key, value, file))
static BOOL WINAPI StandIn_WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  return ::WritePrivateProfileStringA(AnsiArg(section).get(), AnsiArg(key).get(), AnsiArg(value).get(),
                                      AnsiArg(file).get());
}

#endif
