#include "platform/win32/win32_ansi_text.h"

#include <cwchar>

namespace tovrek {

AnsiArg::AnsiArg(LPCWSTR wide, int length) {
  if (!wide) return;
  if (IS_INTRESOURCE(wide)) {
    pointer_ = reinterpret_cast<LPCSTR>(wide);
    return;
  }
  text_ = AnsiOf(wide, length);
  pointer_ = text_.c_str();
}

std::string AnsiOf(LPCWSTR wide, int length) {
  if (!wide) return std::string();
  const int count = length < 0 ? static_cast<int>(std::wcslen(wide)) : length;
  if (count == 0) return std::string();
  const int n = ::WideCharToMultiByte(CP_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string ansi(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide, count, &ansi[0], n, nullptr, nullptr);
  return ansi;
}

std::wstring WideOf(LPCSTR ansi, int length) {
  if (!ansi) return std::wstring();
  const int count = length < 0 ? ::lstrlenA(ansi) : length;
  if (count == 0) return std::wstring();
  const int n = ::MultiByteToWideChar(CP_ACP, 0, ansi, count, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi, count, &wide[0], n);
  return wide;
}

int CopyInto(const std::wstring& wide, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const int n = static_cast<int>(wide.size()) < size ? static_cast<int>(wide.size()) : size - 1;
  if (n > 0) std::wmemcpy(buffer, wide.data(), static_cast<size_t>(n));
  buffer[n] = L'\0';
  return n;
}

}  // namespace tovrek
