#include "platform/win32/win32_profile.h"

#include <windows.h>
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

// A value is read into 256 characters: at most 255 and the closing NUL.
std::string Win32Profile::Read(const std::string& file, const std::string& section, const std::string& key,
                               const std::string& fallback) {
  wchar_t buffer[256] = {};
  const DWORD n = ::GetPrivateProfileStringW(WideText(section).c_str(), WideText(key).c_str(),
                                             WideText(fallback).c_str(), buffer, 256, WideText(file).c_str());
  return Utf8Text(std::wstring_view(buffer, n < 256 ? n : 255));
}

bool Win32Profile::Write(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& value) {
  return ::WritePrivateProfileStringW(WideText(section).c_str(), WideText(key).c_str(), WideText(value).c_str(),
                                      WideText(file).c_str()) != FALSE;
}

}  // namespace tovrek
