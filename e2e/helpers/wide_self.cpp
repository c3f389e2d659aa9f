// A program for Tovrek to launch from a folder or under a name outside the
// ANSI code page: it appends its own path, as Windows hands it over in wide
// characters, to a record file and ends. The record file is the one named
// by the environment variable TOVREK_ECHO_FILE, else "wide_self.log" beside
// this program. Line: "self=<its path><TAB>cmdline=<its whole command
// line>" CR LF, both in UTF-8.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], n, nullptr, nullptr);
  return text;
}

std::wstring SelfPath() {
  std::wstring buffer(32768, L'\0');
  const DWORD n = ::GetModuleFileNameW(nullptr, &buffer[0], static_cast<DWORD>(buffer.size()));
  buffer.resize(n);
  return buffer;
}

std::wstring RecordFile(const std::wstring& self) {
  wchar_t named[32768] = {};
  if (::GetEnvironmentVariableW(L"TOVREK_ECHO_FILE", named, 32768) > 0) return named;
  const size_t slash = self.find_last_of(L'\\');
  return (slash == std::wstring::npos ? std::wstring() : self.substr(0, slash + 1)) + L"wide_self.log";
}

}  // namespace

int main() {
  const std::wstring self = SelfPath();
  const std::string line = "self=" + Utf8(self) + "\tcmdline=" + Utf8(::GetCommandLineW()) + "\r\n";
  HANDLE file = ::CreateFileW(RecordFile(self).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(file);
  return ok && written == line.size() ? 0 : 1;
}
