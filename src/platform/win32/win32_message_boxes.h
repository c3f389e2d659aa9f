// Message boxes owned by the main window, always in front.
#pragma once

#include <windows.h>

#include "platform/message_boxes.h"

namespace tovrek {

class Win32MessageBoxes : public MessageBoxes {
 public:
  explicit Win32MessageBoxes(HWND owner) : owner_(owner) {}
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon, BoxButtons buttons) override;

 private:
  HWND owner_;
};

}  // namespace tovrek
