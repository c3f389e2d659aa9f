// The wide registry functions, bound late (see win32_late_import.h); on
// Windows 9x through their A forms. A text value's size is counted in bytes
// of its wide form, as the W functions count it.
#include <cstring>
#include <string>

#include "platform/win32/win32_ansi_text.h"
#include "platform/win32/win32_late_import.h"

#if !defined(_WIN64)

namespace {

using tovrek::AnsiArg;
using tovrek::AnsiOf;
using tovrek::WideOf;

constexpr const char* kAdvapi32 = "advapi32.dll";

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

}  // namespace

TOVREK_LATE_IMPORT(kAdvapi32, Wide, LONG, RegCreateKeyW, 12, (HKEY parent, LPCWSTR name, PHKEY key),
                   (parent, name, key))
static LONG WINAPI StandIn_RegCreateKeyW(HKEY parent, LPCWSTR name, PHKEY key) {
  return ::RegCreateKeyA(parent, AnsiArg(name).get(), key);
}

TOVREK_LATE_IMPORT(kAdvapi32, Wide, LONG, RegOpenKeyExW, 20,
                   (HKEY parent, LPCWSTR name, DWORD options, REGSAM access, PHKEY key),
                   (parent, name, options, access, key))
static LONG WINAPI StandIn_RegOpenKeyExW(HKEY parent, LPCWSTR name, DWORD options, REGSAM access, PHKEY key) {
  return ::RegOpenKeyExA(parent, AnsiArg(name).get(), options, access, key);
}

TOVREK_LATE_IMPORT(kAdvapi32, Wide, LONG, RegQueryValueExW, 24,
                   (HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size),
                   (key, name, reserved, type, data, size))
static LONG WINAPI StandIn_RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                            LPDWORD size) {
  const AnsiArg value(name);
  DWORD kind = 0, bytes = 0;
  LONG result = ::RegQueryValueExA(key, value.get(), reserved, &kind, nullptr, &bytes);
  if (type) *type = kind;
  if (result != ERROR_SUCCESS) return result;
  if (!IsText(kind)) return ::RegQueryValueExA(key, value.get(), reserved, type, data, size);
  std::string ansi(static_cast<size_t>(bytes), '\0');
  if (bytes > 0) {
    result = ::RegQueryValueExA(key, value.get(), reserved, &kind, reinterpret_cast<LPBYTE>(&ansi[0]), &bytes);
    if (result != ERROR_SUCCESS) return result;
    ansi.resize(bytes);
  }
  const std::wstring wide = WideOf(ansi.data(), static_cast<int>(ansi.size()));
  const DWORD needed = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
  if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  const DWORD room = *size;
  *size = needed;
  if (!data) return ERROR_SUCCESS;
  if (room < needed) return ERROR_MORE_DATA;
  if (needed > 0) std::memcpy(data, wide.data(), needed);
  return ERROR_SUCCESS;
}

TOVREK_LATE_IMPORT(kAdvapi32, Wide, LONG, RegSetValueExW, 24,
                   (HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size),
                   (key, name, reserved, type, data, size))
static LONG WINAPI StandIn_RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                                          DWORD size) {
  const AnsiArg value(name);
  if (!IsText(type) || !data)
    return ::RegSetValueExA(key, value.get(), reserved, type, data, size);
  const std::string ansi =
      AnsiOf(reinterpret_cast<LPCWSTR>(data), static_cast<int>(size / sizeof(wchar_t)));
  return ::RegSetValueExA(key, value.get(), reserved, type, reinterpret_cast<const BYTE*>(ansi.data()),
                          static_cast<DWORD>(ansi.size()));
}

#endif
