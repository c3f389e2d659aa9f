/*
 * Reads and writes single values of private profile files; each call names its file, so no state
 * is kept between calls.
 */
#include "platform/win32/win32_profile.h"

#include <windows.h>

namespace tovrek {

// A value is read into 256 characters: at most 255 and the closing NUL.
std::string Win32Profile::Read(const std::string& file, const std::string& section, const std::string& key,
                               const std::string& fallback) {
  char buffer[256] = {};
  const DWORD n = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer,
                                             sizeof buffer, file.c_str());
  return std::string(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
}

bool Win32Profile::Write(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& value) {
  // c_str() is never null, so an empty value is stored as empty; a null would delete the key.
  return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

}  // namespace tovrek
