#include "platform/win32/win32_code_page.h"

#include <windows.h>

#include "core/utf8.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

std::wstring AnsiToWide(std::string_view ansi) { return WideOf(ansi.data(), static_cast<int>(ansi.size())); }

// The wide text in the ANSI code page; `usedDefault` says a character had no
// exact form. No best-fit stand-ins ("e" for an "é" the code page lacks) where
// the system can refuse them; Windows 95, 98 and NT 4 know no such flag.
std::string WideToAnsi(const std::wstring& wide, BOOL& usedDefault) {
  const int length = static_cast<int>(wide.size());
  DWORD flags = WC_NO_BEST_FIT_CHARS;
  usedDefault = FALSE;
  int n = ::WideCharToMultiByte(CP_ACP, flags, wide.data(), length, nullptr, 0, nullptr, &usedDefault);
  if (n <= 0 && ::GetLastError() == ERROR_INVALID_FLAGS) {
    flags = 0;
    n = ::WideCharToMultiByte(CP_ACP, flags, wide.data(), length, nullptr, 0, nullptr, &usedDefault);
  }
  if (n <= 0) return std::string();
  std::string ansi(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, flags, wide.data(), length, &ansi[0], n, nullptr, &usedDefault);
  return ansi;
}

}  // namespace

std::string Win32CodePage::AnsiToUtf8(std::string_view ansi) { return Utf8Text(AnsiToWide(ansi)); }

// A character that does not fit exactly is no fit: the bytes must read back
// into the same text (which also catches a best fit the system made).
bool Win32CodePage::Utf8ToAnsi(std::string_view utf8, std::string& ansi) {
  ansi.clear();
  if (utf8.empty()) return true;
  if (!IsUtf8(utf8)) return false;
  const std::wstring wide = WideText(utf8);
  BOOL usedDefault = FALSE;
  ansi = WideToAnsi(wide, usedDefault);
  return !ansi.empty() && !usedDefault && AnsiToWide(ansi) == wide;
}

}  // namespace tovrek
