#include "platform/win32/win32_message_boxes.h"

#include "platform/win32/forms_host.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

UINT IconStyle(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None: return 0;
    case BoxIcon::Error: return MB_ICONERROR;
    case BoxIcon::Warning: return MB_ICONWARNING;
    case BoxIcon::Question: return MB_ICONQUESTION;
    case BoxIcon::Information: return MB_ICONINFORMATION;
  }
  return 0;
}

UINT ButtonStyle(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return MB_OK;
    case BoxButtons::OkCancel: return MB_OKCANCEL;
    case BoxButtons::YesNo: return MB_YESNO;
    case BoxButtons::YesNoCancel: return MB_YESNOCANCEL;
  }
  return MB_OK;
}

// A box that could not be shown (MessageBox answers 0) counts as the
// answer that changes nothing.
BoxAnswer AnswerOf(int result, BoxButtons buttons) {
  switch (result) {
    case IDOK: return BoxAnswer::Ok;
    case IDCANCEL: return BoxAnswer::Cancel;
    case IDYES: return BoxAnswer::Yes;
    case IDNO: return BoxAnswer::No;
    default: break;
  }
  // Reached when the result is none of the four known buttons. With result 0, a YesNo box answers
  // No, as it has no Cancel, and a YesNoCancel box answers Cancel.
  switch (buttons) {
    case BoxButtons::Ok: return BoxAnswer::Ok;
    case BoxButtons::YesNo: return BoxAnswer::No;
    case BoxButtons::OkCancel:
    case BoxButtons::YesNoCancel: return BoxAnswer::Cancel;
  }
  return BoxAnswer::Cancel;
}

}  // namespace

BoxAnswer Win32MessageBoxes::Show(const std::string& text, const std::string& caption, BoxIcon icon,
                                  BoxButtons buttons, BoxDefault defaultButton) {
  HWND owner = forms_ ? forms_->ActiveOwner() : nullptr;
  if (!owner || !::IsWindow(owner)) owner = ::IsWindow(owner_) ? owner_ : nullptr;
  const UINT second = defaultButton == BoxDefault::Second ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
  const UINT style = IconStyle(icon) | ButtonStyle(buttons) | second | MB_SETFOREGROUND | MB_TOPMOST;
  return AnswerOf(::MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), style), buttons);
}

}  // namespace tovrek
