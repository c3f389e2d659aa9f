// A program for Tovrek to launch that keeps running until the scenario lets
// it go, so that a scenario can see what Tovrek does while it runs:
//   wait_for_file SIGNAL STARTED [SECONDS]
// At once it creates STARTED; then it waits until SIGNAL exists, or at most
// SECONDS (default 120), and ends. Exit code 0 when SIGNAL appeared, 3 when
// the time ran out, 1 when STARTED cannot be made, 2 on bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: wait_for_file SIGNAL STARTED [SECONDS]\n");
    return 2;
  }
  const long seconds = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 120;
  if (seconds <= 0) return 2;
  HANDLE started = ::CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (started == INVALID_HANDLE_VALUE) return 1;
  ::CloseHandle(started);
  const DWORD begin = ::GetTickCount();
  while (::GetTickCount() - begin < static_cast<DWORD>(seconds) * 1000) {
    if (::GetFileAttributesA(argv[1]) != INVALID_FILE_ATTRIBUTES) return 0;
    ::Sleep(50);
  }
  return 3;
}
