// The program's own mouse pointers for the dialogs' controls: its arrow,
// a pen for text boxes, and arrows with a check mark and an option mark
// for check boxes and option buttons. Made from their drawings the first
// time one is shown, and destroyed with this object.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"
#include "widgets/form_model.h"

namespace tovrek {

class Win32Pointers {
 public:
  explicit Win32Pointers(HINSTANCE instance) : instance_(instance) {}
  Win32Pointers(const Win32Pointers&) = delete;
  Win32Pointers& operator=(const Win32Pointers&) = delete;

  // The cursor for one of the program's pointers; null for Own and
  // FormClass, which are not the program's to draw, or when it cannot be made.
  HCURSOR Cursor(Pointer pointer) const;

 private:
  static constexpr int kDrawn = 4;  // Program, Pen, Check, Option
  HINSTANCE instance_;
  mutable UniqueCursor cursors_[kDrawn];
  mutable bool tried_[kDrawn] = {};
};

}  // namespace tovrek
