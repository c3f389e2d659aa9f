// The clock and the figures of the benchmark probes (reveal_probe,
// start_probe).
#pragma once

#include <windows.h>

#include <cstdio>

namespace probe {

// Milliseconds of the performance counter.
inline double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER c;
  ::QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// " NAME MS" (the first without the blank), or " NAME -" for a time that
// did not come.
inline void Print(FILE* out, const char* name, double ms, bool first = false) {
  if (ms < 0)
    std::fprintf(out, "%s%s -", first ? "" : " ", name);
  else
    std::fprintf(out, "%s%s %.2f", first ? "" : " ", name, ms);
}

}  // namespace probe
