// A program for Tovrek to launch: it appends one line to a record file and
// ends, so that a scenario can see that it ran, with what command line and
// in which folder. The record file is the one named by the environment
// variable TOVREK_ECHO_FILE, else "echo_args.log" beside this program.
// Line: "cwd=<current folder><TAB>cmdline=<the whole command line><TAB>
// show=<the show command it was started with>" CR LF; the show command is
// wShowWindow of its start-up information, or "-" when STARTF_USESHOWWINDOW
// is not set.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
  std::string record;
  const char* named = std::getenv("TOVREK_ECHO_FILE");
  if (named && *named) {
    record = named;
  } else {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    record = self;
    const size_t slash = record.find_last_of('\\');
    record = (slash == std::string::npos ? std::string() : record.substr(0, slash + 1)) + "echo_args.log";
  }
  char folder[MAX_PATH] = {};
  ::GetCurrentDirectoryA(MAX_PATH, folder);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  const std::string show =
      (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? std::to_string(startup.wShowWindow) : std::string("-");
  const std::string line =
      std::string("cwd=") + folder + "\tcmdline=" + ::GetCommandLineA() + "\tshow=" + show + "\r\n";
  HANDLE file = ::CreateFileA(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(file);
  return ok && written == line.size() ? 0 : 1;
}
