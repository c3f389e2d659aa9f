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
  DWORD size = sizeof data;
  if (::RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
      ERROR_SUCCESS)
    return false;
  if (type != REG_DWORD || size != sizeof data) return false;
  value = data;
  return true;
}

}  // namespace tovrek
