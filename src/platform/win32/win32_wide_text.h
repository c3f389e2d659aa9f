// The program's UTF-8 text as the wide text of the W functions, and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tovrek {

// Bytes that are not UTF-8 become U+FFFD.
inline std::wstring WideText(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, &wide[0], n);
  return wide;
}

inline std::string Utf8Text(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], n, nullptr, nullptr);
  return text;
}

// Text in the ANSI code page (what an A function or CF_TEXT hands over).
inline std::string Utf8FromAnsi(std::string_view ansi) {
  if (ansi.empty()) return std::string();
  const int size = static_cast<int>(ansi.size());
  const int n = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  if (n <= 0) return std::string();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, &wide[0], n);
  return Utf8Text(wide);
}

// The text in the ANSI code page, for a call that has no wide form; a
// character the code page lacks becomes the code page's stand-in.
inline std::string AnsiFromUtf8(std::string_view text) {
  const std::wstring wide = WideText(text);
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string ansi(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &ansi[0], n, nullptr, nullptr);
  return ansi;
}

// A wide string up to its first NUL (a filled-in buffer).
inline std::string Utf8Text(const wchar_t* wide) { return wide ? Utf8Text(std::wstring_view(wide)) : std::string(); }

}  // namespace tovrek
