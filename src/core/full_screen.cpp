#include "core/full_screen.h"

#include "core/tovrek.h"

namespace tovrek {

bool FullScreenProgramInFront(Tovrek& t, int width, int height) {
  const WindowRef front = t.os.windows.ForegroundWindow();
  if (front == 0) return false;
  WindowFacts f;
  if (!t.os.windows.Facts(front, f) || f.ownProcess || f.desktopOrShell) return false;
  // A maximized window leaves the task bar in view and so is smaller than
  // the screen (or, with its borders, larger): only an exact cover counts.
  return f.left == 0 && f.top == 0 && f.right == width && f.bottom == height;
}

}  // namespace tovrek
