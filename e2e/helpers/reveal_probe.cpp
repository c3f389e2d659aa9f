// Times reveals and hides of a bar for e2e/bench/reveal.sh, which moves the
// pointer with xdotool as a mouse would. COUNT times: it waits until the
// pointer is seen at (EDGE_X, EDGE_Y), then polls, about every millisecond,
// until the window of the given title is visible and the pixel at
// (PIXEL_X, PIXEL_Y) differs from the desktop's: one reveal. Then it waits
// until the pointer has left that point and polls until the window is
// hidden: one hide. The desktop's colour at the pixel is read at the start,
// with no bar on show. Each pair is a line "reveal MS hide MS" in OUTFILE
// ("-" for one that did not come within 5 s), and a last line "done" says
// that it has finished:
//   reveal_probe OUTFILE COUNT TITLE EDGE_X EDGE_Y PIXEL_X PIXEL_Y
// Timing from the pointer's arrival as the program sees it keeps the
// mouse's own way to the Wine server out of the figures. Start it inside
// the program's desktop (wine explorer /desktop=...).
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "probe_timing.h"

namespace {

constexpr double kTimeoutMs = 5000;
constexpr double kArrivalTimeoutMs = 30000;
// Between two looks: a spinning probe would load the Wine server that the
// program under test needs for its own timer.
constexpr DWORD kPollSleepMs = 1;

COLORREF PixelAt(int x, int y) {
  HDC screen = ::GetDC(nullptr);
  const COLORREF colour = ::GetPixel(screen, x, y);
  ::ReleaseDC(nullptr, screen);
  return colour;
}

bool WindowVisible(const char* title) {
  HWND window = ::FindWindowA(nullptr, title);
  return window && ::IsWindowVisible(window);
}

bool PointerAt(int x, int y) {
  POINT p{};
  return ::GetCursorPos(&p) && p.x == x && p.y == y;
}

// Milliseconds from `start` until `done` holds; negative after `timeout`.
template <typename Done>
double Until(double start, double timeout, Done done) {
  for (;;) {
    if (done()) return probe::Now() - start;
    if (probe::Now() - start > timeout) return -1;
    ::Sleep(kPollSleepMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: reveal_probe OUTFILE COUNT TITLE EDGE_X EDGE_Y PIXEL_X PIXEL_Y\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 2;
  const int count = std::atoi(argv[2]);
  const char* title = argv[3];
  const int edgeX = std::atoi(argv[4]), edgeY = std::atoi(argv[5]);
  const int pixelX = std::atoi(argv[6]), pixelY = std::atoi(argv[7]);
  const COLORREF desktop = PixelAt(pixelX, pixelY);
  for (int k = 0; k < count; ++k) {
    if (Until(probe::Now(), kArrivalTimeoutMs, [&] { return PointerAt(edgeX, edgeY); }) < 0) break;
    const double reveal =
        Until(probe::Now(), kTimeoutMs, [&] { return WindowVisible(title) && PixelAt(pixelX, pixelY) != desktop; });
    if (Until(probe::Now(), kArrivalTimeoutMs, [&] { return !PointerAt(edgeX, edgeY); }) < 0) break;
    const double hide = Until(probe::Now(), kTimeoutMs, [&] { return !WindowVisible(title); });
    probe::Print(out, "reveal", reveal, true);
    probe::Print(out, "hide", hide);
    std::fprintf(out, "\n");
    std::fflush(out);
  }
  std::fprintf(out, "done\n");
  std::fclose(out);
  return 0;
}
