// The program's UTF-8 text as the wide text of the W functions, and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/utf16_text.h"
#include "platform/win32/win32_ansi_text.h"

namespace tovrek {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16");

// Bytes that are not UTF-8 become U+FFFD. Converted by the program's own
// code, not the UTF-8 code page, which Windows 95 lacks.
inline std::wstring WideText(std::string_view text) {
  const std::u16string wide = Utf16FromUtf8(text);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string Utf8Text(std::wstring_view wide) {
  return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

// Text in the ANSI code page (what an A function or CF_TEXT hands over).
inline std::string Utf8FromAnsi(std::string_view ansi) {
  return Utf8Text(WideOf(ansi.data(), static_cast<int>(ansi.size())));
}

// The text in the ANSI code page, for a call that has no wide form; a
// character the code page lacks becomes the code page's stand-in.
inline std::string AnsiFromUtf8(std::string_view text) {
  const std::wstring wide = WideText(text);
  return AnsiOf(wide.c_str(), static_cast<int>(wide.size()));
}

// A wide string up to its first NUL (a filled-in buffer).
inline std::string Utf8Text(const wchar_t* wide) { return wide ? Utf8Text(std::wstring_view(wide)) : std::string(); }

}  // namespace tovrek
