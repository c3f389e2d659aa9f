#include "core/full_screen.h"

#include "core/tovrek.h"

namespace tovrek {

bool FullScreenProgramInFront(Tovrek& t, const PixelRect& area) {
  const WindowRef front = t.os.windows.ForegroundWindow();
  if (front == 0) return false;
  WindowFacts f;
  if (!t.os.windows.Facts(front, f) || f.ownProcess || f.desktopOrShell) return false;
  // A maximized window leaves the task bar in view and so is smaller than
  // the monitor (or, with its borders, larger): only an exact cover counts.
  // A program filling another monitor leaves the bars' edges alone.
  return f.left == area.left && f.top == area.top && f.right == area.right && f.bottom == area.bottom;
}

}  // namespace tovrek
