/*
 * Keeps one tooltip control in step with the tips of a form's controls. Create has to come first,
 * as Set does nothing without the tooltip window. Set then adds, updates or deletes a tool
 * depending on the text and on whether tools_ holds the control.
 */
#include "platform/win32/win32_form_tooltips.h"

#include <commctrl.h>

namespace tovrek {

namespace {

// Tips wrap at this width, so a long one stays readable.
constexpr int kMaxTipWidth = 400;

// The first version of the structure, which every comctl32 accepts.
TOOLINFOA ToolFor(HWND form, HWND control, const std::string& text) {
  TOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form;
  // The form and control handles together identify the tool, so updates and deletions must pass
  // the same pair as the add.
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = const_cast<char*>(text.c_str());  // the control keeps a copy
  return info;
}

}  // namespace

void FormToolTips::Create(HINSTANCE instance, HWND form) {
  form_ = form;
  window_.Reset(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, instance,
                                  nullptr));
  if (window_) ::SendMessageA(window_.Get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void FormToolTips::Set(HWND control, const std::string& text) {
  if (!window_ || !control) return;
  const bool known = tools_.count(control) > 0;
  TOOLINFOA info = ToolFor(form_, control, text);
  if (text.empty()) {
    if (known) ::SendMessageA(window_.Get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    tools_.erase(control);
    return;
  }
  if (known) {
    ::SendMessageA(window_.Get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
  } else if (::SendMessageA(window_.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info))) {
    // Recorded only after a successful add, so a failed one is tried again as an add at the next
    // Set.
    tools_.insert(control);
  }
}

void FormToolTips::Remove(HWND control) { Set(control, ""); }

}  // namespace tovrek
