#include "platform/win32/win32_registry.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

constexpr const char* kExplorerPolicies = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

// Opens the policies key with the access asked for; an empty owner when
// the key is missing or refused.
UniqueRegKey OpenExplorerPolicies(REGSAM access) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, kExplorerPolicies, 0, access, &key) != ERROR_SUCCESS) return UniqueRegKey();
  return UniqueRegKey(key);
}

}  // namespace

bool Win32Registry::SetExplorerPolicy(const std::string& name, uint32_t value) {
  // Only an existing key is opened, so where the policies key is missing this returns false and
  // creates nothing.
  UniqueRegKey key = OpenExplorerPolicies(KEY_SET_VALUE);
  if (!key) return false;
  const DWORD data = value;
  return ::RegSetValueExA(key.Get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof data) == ERROR_SUCCESS;
}

RegistryValue Win32Registry::ExplorerPolicy(const std::string& name) {
  RegistryValue value;
  UniqueRegKey key = OpenExplorerPolicies(KEY_QUERY_VALUE);
  if (!key) return value;
  DWORD type = 0;
  DWORD size = 0;
  if (::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return value;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (size > 0 && ::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&bytes[0]),
                                     &size) != ERROR_SUCCESS)
    return value;
  bytes.resize(size < bytes.size() ? size : bytes.size());
  switch (type) {
    case REG_DWORD: value.kind = RegistryValue::Kind::Number; break;
    case REG_BINARY: value.kind = RegistryValue::Kind::Binary; break;
    case REG_SZ:
    case REG_EXPAND_SZ:
      value.kind = RegistryValue::Kind::Text;
      bytes = std::string(bytes.c_str());
      break;
    default: value.kind = RegistryValue::Kind::Other; break;
  }
  value.bytes = std::move(bytes);
  return value;
}

std::string Win32Registry::ReadText(const std::string& keyName, const std::string& name) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, WideText(keyName).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
  UniqueRegKey key(opened);
  const std::wstring wideName = WideText(name);
  // The size is asked first, so that a text of any length is read whole;
  // a value that grows between the two calls is asked for again.
  for (int tries = 0; tries < 3; ++tries) {
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
    // The size is in bytes; one character more holds a closing NUL the
    // value may lack.
    std::wstring buffer(static_cast<size_t>(size) / sizeof(wchar_t) + 1, L'\0');
    DWORD got = size;
    const LONG read = ::RegQueryValueExW(key.Get(), wideName.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(&buffer[0]), &got);
    if (read == ERROR_MORE_DATA) continue;
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    buffer.resize(std::min<size_t>(got / sizeof(wchar_t), buffer.size()));
    return Utf8Text(buffer.c_str());
  }
  return {};
}

bool Win32Registry::WriteText(const std::string& keyName, const std::string& name, const std::string& text) {
  HKEY created = nullptr;
  if (::RegCreateKeyW(HKEY_CURRENT_USER, WideText(keyName).c_str(), &created) != ERROR_SUCCESS) return false;
  UniqueRegKey key(created);
  const std::wstring wide = WideText(text);
  return ::RegSetValueExW(key.Get(), WideText(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace tovrek
