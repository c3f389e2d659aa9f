// The tool tips of one form: a single tooltip control that watches each
// control with a tip (TTF_IDISHWND | TTF_SUBCLASS).
#pragma once

#include <windows.h>

#include <set>
#include <string>

#include "platform/win32/win32_handles.h"

namespace tovrek {

class FormToolTips {
 public:
  FormToolTips() = default;
  FormToolTips(const FormToolTips&) = delete;
  FormToolTips& operator=(const FormToolTips&) = delete;

  // Makes the tooltip control, owned by the form window.
  void Create(HINSTANCE instance, HWND form);
  // Gives the control the tip, changes it, or removes it for "".
  void Set(HWND control, const std::string& text);
  // Forgets a control that is about to be destroyed.
  void Remove(HWND control);

 private:
  UniqueWindow window_;
  HWND form_ = nullptr;
  std::set<HWND> tools_;
};

}  // namespace tovrek
