// Showing forms of the forms model.
#pragma once

#include <string>

#include "platform/drawing.h"
#include "platform/window_ref.h"

namespace tovrek {

class Form;

class Forms {
 public:
  virtual ~Forms() = default;
  // Shows the form and returns when it has unloaded itself.
  virtual void ShowModal(Form& form) = 0;
  virtual void Show(Form& form) = 0;  // modeless
  virtual void Close(Form& form) = 0;
  // Pushes changed model values to the real controls of a shown form.
  virtual void Refresh(Form& form) = 0;
  // The window of a shown form; 0 when it is not shown.
  virtual WindowRef WindowOf(const Form& form) const = 0;
  // The width in twips that a caption takes on one line in the forms' font,
  // its access-key mark not counted; 0 when the host cannot tell. Layouts
  // use it to give a caption more than its fixed place when it needs it.
  virtual int CaptionWidth(const std::string& caption) const {
    (void)caption;
    return 0;
  }
  // The monitor forms open on, in screen pixels: a form without a place of
  // its own is centred on it, and a form's place counts from its top left
  // corner. Until it is set, the primary monitor.
  virtual void SetHomeMonitor(const PixelRect& area) = 0;
};

}  // namespace tovrek
