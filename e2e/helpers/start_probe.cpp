// Times start-ups for e2e/bench/startup.sh. COUNT times it starts PROGRAM
// (in its own folder, with ARGUMENTS) and polls, about every 0.1 ms, for a
// top-level window of class CLASS, unless FILE is "-" for FILE to exist (it
// is deleted before each start), and unless TITLE is "-" for a window of
// that title to be visible (a bar, with the pointer already at its edge).
// Then it closes the window (WM_CLOSE) and waits until the process has
// ended, ending it if it does not within 15 s. Each start is a line
// "window MS ready MS shown MS" in OUTFILE ("ready" and "shown" are the
// window's time when not watched; "-" for a time that did not come within
// 20 s).
//   start_probe OUTFILE COUNT PROGRAM ARGUMENTS CLASS FILE TITLE
// A last line "done" says that it has finished. Start it inside the
// program's desktop (wine explorer /desktop=...).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "probe_timing.h"

namespace {

constexpr double kTimeoutMs = 20000;
constexpr DWORD kEndWaitMs = 15000;
constexpr DWORD kBetweenMs = 500;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: start_probe OUTFILE COUNT PROGRAM ARGUMENTS CLASS FILE TITLE\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 2;
  const int count = std::atoi(argv[2]);
  const std::string program = argv[3];
  const char* className = argv[5];
  const bool watchFile = std::strcmp(argv[6], "-") != 0;
  const char* title = argv[7];
  const bool watchTitle = std::strcmp(title, "-") != 0;
  const std::string folder = FolderOf(program);
  for (int k = 0; k < count; ++k) {
    if (watchFile) ::DeleteFileA(argv[6]);
    std::string commandLine = "\"" + program + "\"";
    if (*argv[4]) commandLine += std::string(" ") + argv[4];
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = probe::Now();
    if (!::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &process))
      return 1;
    double window = -1, ready = -1, shown = -1;
    HWND found = nullptr;
    for (;;) {
      const double t = probe::Now() - start;
      if (!found) {
        found = ::FindWindowA(className, nullptr);
        if (found) window = t;
      }
      if (watchFile && ready < 0 && ::GetFileAttributesA(argv[6]) != INVALID_FILE_ATTRIBUTES) ready = t;
      if (watchTitle && shown < 0) {
        HWND bar = ::FindWindowA(nullptr, title);
        if (bar && ::IsWindowVisible(bar)) shown = t;
      }
      if (found && (!watchFile || ready >= 0) && (!watchTitle || shown >= 0)) break;
      if (t > kTimeoutMs) break;
    }
    if (!watchFile) ready = window;
    if (!watchTitle) shown = window;
    if (found) ::PostMessageA(found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, kEndWaitMs) != WAIT_OBJECT_0) ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    probe::Print(out, "window", window, true);
    probe::Print(out, "ready", ready);
    probe::Print(out, "shown", shown);
    std::fprintf(out, "\n");
    std::fflush(out);
    ::Sleep(kBetweenMs);
  }
  std::fprintf(out, "done\n");
  std::fclose(out);
  return 0;
}
