/*
 * Reads and writes values under HKEY_CURRENT_USER: numbers in the Explorer policies key, and texts
 * in a key named by the caller. Each method opens its key, does one operation and lets
 * UniqueRegKey close it on every way out. Failures come back as false or an empty text, without
 * the error code.
 */
#include "platform/win32/win32_registry.h"

#include <windows.h>

#include "platform/win32/win32_handles.h"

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

bool Win32Registry::ExplorerPolicy(const std::string& name, uint32_t& value) {
  UniqueRegKey key = OpenExplorerPolicies(KEY_QUERY_VALUE);
  if (!key) return false;
  DWORD type = 0;
  DWORD data = 0;
  // Goes in as the room available and comes back as the number of bytes stored.
  DWORD size = sizeof data;
  if (::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
      ERROR_SUCCESS)
    return false;
  // Only a four-byte REG_DWORD is accepted. The caller's value is assigned after this test, so it
  // stays unchanged on each false return.
  if (type != REG_DWORD || size != sizeof data) return false;
  value = data;
  return true;
}

std::string Win32Registry::ReadText(const std::string& keyName, const std::string& name) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
  UniqueRegKey key(opened);
  char buffer[256] = {};
  // One byte is held back for the terminator. Data of more than 255 bytes makes the query fail,
  // and the result is then empty rather than cut short.
  DWORD size = sizeof buffer - 1;
  DWORD type = 0;
  if (::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
      ERROR_SUCCESS)
    return {};
  // A REG_EXPAND_SZ text is returned as stored, with names such as %PATH% not replaced.
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
  // Registry texts need not be stored with a closing NUL, so one is set behind the bytes received:
  // 4 bytes "blue" get it at index 4.
  buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
  return std::string(buffer);
}

bool Win32Registry::WriteText(const std::string& keyName, const std::string& name, const std::string& text) {
  HKEY created = nullptr;
  // Opens the key or creates it when missing, unlike the policy methods.
  if (::RegCreateKeyA(HKEY_CURRENT_USER, keyName.c_str(), &created) != ERROR_SUCCESS) return false;
  UniqueRegKey key(created);
  return ::RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

}  // namespace tovrek
