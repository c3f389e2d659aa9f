// Keeps a file open with no sharing, so that no other program can open it
// (as when another program holds it), until the scenario lets go:
//   hold_file FILE SIGNAL
// Once FILE is held, SIGNAL is created; when SIGNAL is deleted, FILE is
// closed and the helper ends with 0. Exit code 1 when FILE cannot be opened
// or SIGNAL cannot be made, 2 on bad arguments, 3 when SIGNAL is still there
// after 5 minutes (the file is let go then all the same).
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hold_file FILE SIGNAL\n");
    return 2;
  }
  HANDLE file = ::CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold_file: cannot open %s (error %lu)\n", argv[1], ::GetLastError());
    return 1;
  }
  HANDLE signal = ::CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (signal == INVALID_HANDLE_VALUE) {
    ::CloseHandle(file);
    return 1;
  }
  ::CloseHandle(signal);
  int rc = 3;
  for (int waited = 0; waited < 5 * 60 * 1000; waited += 50) {
    if (::GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES) {
      rc = 0;
      break;
    }
    ::Sleep(50);
  }
  ::CloseHandle(file);
  return rc;
}
