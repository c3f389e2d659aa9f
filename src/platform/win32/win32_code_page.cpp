#include "platform/win32/win32_code_page.h"

#include <windows.h>

#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

std::wstring AnsiToWide(std::string_view ansi) {
  if (ansi.empty()) return std::wstring();
  const int size = static_cast<int>(ansi.size());
  const int n = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, &wide[0], n);
  return wide;
}

}  // namespace

std::string Win32CodePage::AnsiToUtf8(std::string_view ansi) { return Utf8Text(AnsiToWide(ansi)); }

// No best-fit stand-ins ("e" for an "é" the code page lacks): a character
// that does not fit exactly is no fit, and the bytes must read back into
// the same text.
bool Win32CodePage::Utf8ToAnsi(std::string_view utf8, std::string& ansi) {
  ansi.clear();
  if (utf8.empty()) return true;
  const int size = static_cast<int>(utf8.size());
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0) <= 0) return false;
  const std::wstring wide = WideText(utf8);
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  const int n = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr,
                                      &usedDefault);
  if (n <= 0 || usedDefault) return false;
  ansi.assign(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, &ansi[0], n, nullptr, &usedDefault);
  return !usedDefault && AnsiToWide(ansi) == wide;
}

}  // namespace tovrek
