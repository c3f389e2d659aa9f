#include "platform/win32/win32_form_tooltips.h"
#include "platform/win32/win32_wide_text.h"

#include <commctrl.h>

namespace tovrek {

namespace {

// Tips wrap at this width, so a long one stays readable.
constexpr int kMaxTipWidth = 400;

// The first version of the structure, which every comctl32 accepts.
TOOLINFOW ToolFor(HWND form, HWND control, std::wstring& text) {
  TOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V1_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = &text[0];  // the control keeps a copy
  return info;
}

}  // namespace

void FormToolTips::Create(HINSTANCE instance, HWND form) {
  form_ = form;
  window_.Reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, instance,
                                  nullptr));
  if (window_) ::SendMessageW(window_.Get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void FormToolTips::Set(HWND control, const std::string& text) {
  if (!window_ || !control) return;
  const bool known = tools_.count(control) > 0;
  std::wstring wide = WideText(text);
  TOOLINFOW info = ToolFor(form_, control, wide);
  if (text.empty()) {
    if (known) ::SendMessageW(window_.Get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    tools_.erase(control);
    return;
  }
  if (known) {
    ::SendMessageW(window_.Get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
  } else if (::SendMessageW(window_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    tools_.insert(control);
  }
}

void FormToolTips::Remove(HWND control) { Set(control, ""); }

}  // namespace tovrek
