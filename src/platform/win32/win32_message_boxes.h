// Message boxes, always in front. A box is owned by the form on show, when
// there is one, so that the form cannot be used again while the box waits.
#pragma once

#include <windows.h>

#include "platform/message_boxes.h"

namespace tovrek {

class Win32Forms;

class Win32MessageBoxes : public MessageBoxes {
 public:
  explicit Win32MessageBoxes(HWND owner) : owner_(owner) {}
  BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon, BoxButtons buttons,
                 BoxDefault defaultButton) override;
  void FollowForms(const Win32Forms* forms) { forms_ = forms; }

 private:
  HWND owner_;
  const Win32Forms* forms_ = nullptr;
};

}  // namespace tovrek
