// Times reveals and hides of a bar for e2e/bench/reveal.sh. It puts the
// pointer at rest, waits until the watched pixel shows the desktop, moves
// the pointer onto the edge and polls, about every millisecond, until the window
// of the given title is visible and the pixel has changed: that is one
// reveal. Then it moves the pointer back to rest and polls until the window
// is hidden: one hide (the desktop's repainting of the place is left out). Each pair is a line "reveal MS hide MS"
// in OUTFILE; a reveal or hide that does not come within 5 s is "-".
//   reveal_probe OUTFILE COUNT TITLE EDGE_X EDGE_Y REST_X REST_Y PIXEL_X PIXEL_Y
// A last line "done" says that it has finished. Start it inside the
// program's desktop (wine explorer /desktop=...).
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kTimeoutMs = 5000;
// Between two looks: a spinning probe would load the Wine server that the
// program under test needs for its own timer.
constexpr DWORD kPollSleepMs = 1;
constexpr DWORD kRestMs = 400;  // before each reveal: the pointer at rest, the bar gone
constexpr DWORD kShownMs = 300;  // the bar stays on show this long before the hide

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER c;
  ::QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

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

// Milliseconds from `start` until `done` holds; negative after the timeout.
template <typename Done>
double Until(double start, Done done) {
  for (;;) {
    if (done()) return Now() - start;
    if (Now() - start > kTimeoutMs) return -1;
    ::Sleep(kPollSleepMs);
  }
}

void Print(FILE* out, const char* name, double ms) {
  if (ms < 0)
    std::fprintf(out, "%s -", name);
  else
    std::fprintf(out, "%s %.2f", name, ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 10) {
    std::fprintf(stderr, "usage: reveal_probe OUTFILE COUNT TITLE EDGE_X EDGE_Y REST_X REST_Y PIXEL_X PIXEL_Y\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 2;
  const int count = std::atoi(argv[2]);
  const char* title = argv[3];
  const int edgeX = std::atoi(argv[4]), edgeY = std::atoi(argv[5]);
  const int restX = std::atoi(argv[6]), restY = std::atoi(argv[7]);
  const int pixelX = std::atoi(argv[8]), pixelY = std::atoi(argv[9]);
  ::SetCursorPos(restX, restY);
  ::Sleep(kRestMs);
  const COLORREF desktop = PixelAt(pixelX, pixelY);
  for (int k = 0; k < count; ++k) {
    ::SetCursorPos(restX, restY);
    Until(Now(), [&] { return !WindowVisible(title) && PixelAt(pixelX, pixelY) == desktop; });
    ::Sleep(kRestMs);
    ::SetCursorPos(edgeX, edgeY);
    const double reveal =
        Until(Now(), [&] { return WindowVisible(title) && PixelAt(pixelX, pixelY) != desktop; });
    ::Sleep(kShownMs);
    ::SetCursorPos(restX, restY);
    const double hide = Until(Now(), [&] { return !WindowVisible(title); });
    Print(out, "reveal", reveal);
    std::fprintf(out, " ");
    Print(out, "hide", hide);
    std::fprintf(out, "\n");
    std::fflush(out);
  }
  std::fprintf(out, "done\n");
  std::fclose(out);
  return 0;
}
