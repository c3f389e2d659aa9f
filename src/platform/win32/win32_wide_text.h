// ANSI text as the wide text that COM interfaces of the shell take.
#pragma once

#include <windows.h>

#include <string>

namespace tovrek {

// From the ANSI code page; empty when it cannot be converted.
inline std::wstring WideText(const std::string& text) {
  const int n = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], n);
  wide.resize(static_cast<size_t>(n - 1));
  return wide;
}

}  // namespace tovrek
