// Top-level windows and the bar window's own presence.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

struct TopLevelWindow {
  std::string title;
  std::string className;
};

class Windows {
 public:
  virtual ~Windows() = default;
  virtual std::vector<TopLevelWindow> TopLevel() = 0;
  // The class name of this program's own main window.
  virtual std::string MainWindowClass() = 0;
  // Closes the bar window and the windows it owns.
  virtual void DestroyMainWindows() = 0;
};

}  // namespace tovrek
