// The desktop itself: the window that shows the desktop icons.
#pragma once

namespace tovrek {

enum class DesktopIcons { Hidden, Shown };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Shows or hides the desktop icons window (class "Progman"). False when
  // there is no such window.
  virtual bool ShowIcons(DesktopIcons state) = 0;
};

}  // namespace tovrek
