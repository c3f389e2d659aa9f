// The Win32 host of the forms model: real controls, laid out in twips, kept
// in step with the model around every event.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/forms.h"
#include "platform/win32/win32_form_metrics.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_handles.h"

namespace tovrek {

class Win32Forms : public Forms {
 public:
  // Forms are owned by `owner` (or by the modal form on show when another
  // opens over it).
  Win32Forms(HINSTANCE instance, HWND owner);
  ~Win32Forms() override;
  Win32Forms(const Win32Forms&) = delete;
  Win32Forms& operator=(const Win32Forms&) = delete;

  // Load, show, then a message loop of its own until the form unloads
  // itself, is closed, or the program quits (the quit is posted again).
  // The owner and the other forms are disabled meanwhile.
  void ShowModal(Form& form) override;
  void Show(Form& form) override;
  // Safe for a form that is not shown, and from the form's own handler:
  // the window then goes once the handler returns.
  void Close(Form& form) override;
  void Refresh(Form& form) override;
  WindowRef WindowOf(const Form& form) const override { return reinterpret_cast<WindowRef>(FormHandle(form)); }
  int CaptionWidth(const std::string& caption) const override;
  void SetHomeMonitor(const PixelRect& area) override;

  // For the program's own message loop: Tab, Enter, Escape and the key
  // events of modeless forms. True when the message was handled.
  bool PreTranslate(MSG& msg);
  // The window of the innermost modal form on show, or the owner when none
  // is: the owner a message box raised from a form's handler wants, so that
  // the form is disabled while the box is up.
  HWND ActiveOwner() const { return OwnerForNewForm(); }
  // The real window of a shown form's control; null when there is none.
  HWND ControlWindow(const Form& form, const Control& c) const;
  // The window of a shown form; null when it is not shown.
  HWND FormHandle(const Form& form) const;
  // Who draws into picture boxes.
  void SetPicturePainter(PicturePainter painter) { painter_ = std::move(painter); }

 private:
  FormWindow* Find(const Form& form) const;  // an open window only
  HWND OwnerForNewForm() const;
  FormWindow::Shared SharedParts() const;
  void Keep(Form& form, std::unique_ptr<FormWindow> window);
  void RunModalLoop(FormWindow& window);
  // Deletes windows that are gone and whose handlers have all returned.
  void Reap();

  HINSTANCE instance_;
  HWND owner_;
  FormWindowClass windowClass_;
  UniqueGdiObject font_;
  FormMetrics metrics_;
  PicturePainter painter_;
  Win32Pointers pointers_;
  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  std::vector<std::unique_ptr<FormWindow>> replaced_;  // gone, maybe still in a handler
  std::vector<FormWindow*> modal_;                      // modal shows, innermost last
};

}  // namespace tovrek
