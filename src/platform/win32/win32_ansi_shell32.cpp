// The wide shell functions, bound late (see win32_late_import.h); on Windows
// 9x through their A forms.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <string>

#include "platform/win32/win32_ansi_text.h"
#include "platform/win32/win32_late_import.h"

#if !defined(_WIN64)

namespace {

using tovrek::AnsiArg;
using tovrek::CopyInto;
using tovrek::WideOf;

constexpr const char* kShell32 = "shell32.dll";
constexpr int kAnsiPath = 2 * MAX_PATH;

template <size_t N>
void CopyText(LPCWSTR wide, char (&ansi)[N]) {
  const std::string text = tovrek::AnsiOf(wide);
  const size_t n = text.size() < N ? text.size() : N - 1;
  text.copy(ansi, n);
  ansi[n] = '\0';
}

}  // namespace

TOVREK_LATE_IMPORT(kShell32, Wide, UINT, DragQueryFileW, 16, (HDROP drop, UINT index, LPWSTR buffer, UINT size),
                   (drop, index, buffer, size))
// The number of files, or one name's characters (without the NUL) when
// there is no buffer, or those copied.
static UINT WINAPI StandIn_DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT size) {
  if (index == 0xFFFFFFFF) return ::DragQueryFileA(drop, index, nullptr, 0);
  const UINT bytes = ::DragQueryFileA(drop, index, nullptr, 0);
  if (bytes == 0) return 0;
  std::string ansi(static_cast<size_t>(bytes) + 1, '\0');
  const UINT n = ::DragQueryFileA(drop, index, &ansi[0], bytes + 1);
  const std::wstring wide = WideOf(ansi.c_str(), static_cast<int>(n));
  if (!buffer) return static_cast<UINT>(wide.size());
  return static_cast<UINT>(CopyInto(wide, buffer, static_cast<int>(size)));
}

TOVREK_LATE_IMPORT(kShell32, Wide, UINT, ExtractIconExW, 20,
                   (LPCWSTR file, int index, HICON* large, HICON* small, UINT count),
                   (file, index, large, small, count))
static UINT WINAPI StandIn_ExtractIconExW(LPCWSTR file, int index, HICON* large, HICON* small, UINT count) {
  return ::ExtractIconExA(AnsiArg(file).get(), index, large, small, count);
}

TOVREK_LATE_IMPORT(kShell32, Wide, HINSTANCE, FindExecutableW, 12, (LPCWSTR file, LPCWSTR folder, LPWSTR result),
                   (file, folder, result))
// `result` holds MAX_PATH characters.
static HINSTANCE WINAPI StandIn_FindExecutableW(LPCWSTR file, LPCWSTR folder, LPWSTR result) {
  char ansi[kAnsiPath] = {};
  const HINSTANCE found = ::FindExecutableA(AnsiArg(file).get(), AnsiArg(folder).get(), ansi);
  if (result) CopyInto(reinterpret_cast<INT_PTR>(found) > 32 ? WideOf(ansi) : std::wstring(), result, MAX_PATH);
  return found;
}

TOVREK_LATE_IMPORT(kShell32, Wide, DWORD_PTR, SHGetFileInfoW, 20,
                   (LPCWSTR path, DWORD attributes, SHFILEINFOW* info, UINT infoSize, UINT flags),
                   (path, attributes, info, infoSize, flags))
// With SHGFI_PIDL the path is an item list, not a text.
static DWORD_PTR WINAPI StandIn_SHGetFileInfoW(LPCWSTR path, DWORD attributes, SHFILEINFOW* info, UINT infoSize,
                                               UINT flags) {
  const bool itemList = (flags & SHGFI_PIDL) != 0;
  const AnsiArg name(itemList ? nullptr : path);
  const LPCSTR given = itemList ? reinterpret_cast<LPCSTR>(path) : name.get();
  SHFILEINFOA ansi{};
  const bool wanted = info && infoSize >= sizeof *info;
  const DWORD_PTR result = ::SHGetFileInfoA(given, attributes, wanted ? &ansi : nullptr, wanted ? sizeof ansi : 0, flags);
  if (wanted) {
    info->hIcon = ansi.hIcon;
    info->iIcon = ansi.iIcon;
    info->dwAttributes = ansi.dwAttributes;
    CopyInto(WideOf(ansi.szDisplayName), info->szDisplayName, MAX_PATH);
    CopyInto(WideOf(ansi.szTypeName), info->szTypeName, 80);
  }
  return result;
}

TOVREK_LATE_IMPORT(kShell32, Wide, BOOL, SHGetPathFromIDListW, 8, (PCIDLIST_ABSOLUTE list, LPWSTR path), (list, path))
// `path` holds MAX_PATH characters.
static BOOL WINAPI StandIn_SHGetPathFromIDListW(PCIDLIST_ABSOLUTE list, LPWSTR path) {
  char ansi[kAnsiPath] = {};
  if (!::SHGetPathFromIDListA(list, ansi)) return FALSE;
  CopyInto(WideOf(ansi), path, MAX_PATH);
  return TRUE;
}

TOVREK_LATE_IMPORT(kShell32, Wide, BOOL, ShellExecuteExW, 4, (SHELLEXECUTEINFOW* wide), (wide))
static BOOL WINAPI StandIn_ShellExecuteExW(SHELLEXECUTEINFOW* wide) {
  if (!wide) return FALSE;
  const AnsiArg verb(wide->lpVerb), file(wide->lpFile), parameters(wide->lpParameters),
      folder(wide->lpDirectory), kind((wide->fMask & SEE_MASK_CLASSNAME) ? wide->lpClass : nullptr);
  SHELLEXECUTEINFOA ansi{};
  ansi.cbSize = sizeof ansi;
  ansi.fMask = wide->fMask;
  ansi.hwnd = wide->hwnd;
  ansi.lpVerb = verb.get();
  ansi.lpFile = file.get();
  ansi.lpParameters = parameters.get();
  ansi.lpDirectory = folder.get();
  ansi.nShow = wide->nShow;
  ansi.lpIDList = wide->lpIDList;
  ansi.lpClass = kind.get();
  ansi.hkeyClass = wide->hkeyClass;
  ansi.dwHotKey = wide->dwHotKey;
  ansi.hIcon = wide->hIcon;
  const BOOL done = ::ShellExecuteExA(&ansi);
  wide->hInstApp = ansi.hInstApp;
  wide->hProcess = ansi.hProcess;
  return done;
}

TOVREK_LATE_IMPORT(kShell32, Wide, HINSTANCE, ShellExecuteW, 24,
                   (HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT show),
                   (owner, verb, file, parameters, folder, show))
static HINSTANCE WINAPI StandIn_ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                              LPCWSTR folder, INT show) {
  return ::ShellExecuteA(owner, AnsiArg(verb).get(), AnsiArg(file).get(), AnsiArg(parameters).get(),
                         AnsiArg(folder).get(), show);
}

TOVREK_LATE_IMPORT(kShell32, Wide, BOOL, Shell_NotifyIconW, 8, (DWORD message, PNOTIFYICONDATAW wide),
                   (message, wide))
// The record keeps the version the caller chose by its size: the first
// (64-character tip) or the second (128, and the balloon's texts).
static BOOL WINAPI StandIn_Shell_NotifyIconW(DWORD message, PNOTIFYICONDATAW wide) {
  if (!wide) return FALSE;
  NOTIFYICONDATAA ansi{};
  const bool first = wide->cbSize <= NOTIFYICONDATAW_V1_SIZE;
  ansi.cbSize = first ? NOTIFYICONDATAA_V1_SIZE : NOTIFYICONDATAA_V2_SIZE;
  ansi.hWnd = wide->hWnd;
  ansi.uID = wide->uID;
  ansi.uFlags = wide->uFlags;
  ansi.uCallbackMessage = wide->uCallbackMessage;
  ansi.hIcon = wide->hIcon;
  if (first) {
    char tip[64] = {};
    CopyText(wide->szTip, tip);
    std::memcpy(ansi.szTip, tip, sizeof tip);
  } else {
    CopyText(wide->szTip, ansi.szTip);
    ansi.dwState = wide->dwState;
    ansi.dwStateMask = wide->dwStateMask;
    CopyText(wide->szInfo, ansi.szInfo);
    ansi.uTimeout = wide->uTimeout;
    CopyText(wide->szInfoTitle, ansi.szInfoTitle);
    ansi.dwInfoFlags = wide->dwInfoFlags;
  }
  return ::Shell_NotifyIconA(message, &ansi);
}

#endif
