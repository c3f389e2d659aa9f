// One control of the forms model and its real window: made by kind, and
// kept in step. Each keeps what its window shows as it last set or read it,
// so that a push applies only what the model changed and a pull takes back
// only what the user changed. The styles a window is made with stay as
// made: multiLine, password, editable, selectMode and a scroll bar's
// direction; everything else follows the model.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_form_metrics.h"
#include "widgets/form_model.h"

namespace tovrek {

class FormToolTips;

class HostedControl {
 public:
  // A child of the form window; null when the window could not be made.
  static std::unique_ptr<HostedControl> Create(Control& model, HWND form, int id, HINSTANCE instance,
                                               HFONT font, const FormMetrics& metrics);
  ~HostedControl();
  HostedControl(const HostedControl&) = delete;
  HostedControl& operator=(const HostedControl&) = delete;

  Control& Model() const { return model_; }
  HWND Window() const { return window_; }
  // The form window is gone, and its children with it.
  void Forget() { window_ = nullptr; }

  // Model to window. `shown` and `usable` are the control's state as the
  // user sees it, with its containers.
  void Push(bool shown, bool usable, const FormMetrics& metrics, FormToolTips& tips);
  // Command buttons: the icon the button shows in place of its caption, or
  // null for the caption.
  void PushButtonIcon(const Icon* icon);
  // Window to model, for what the user can change.
  void Pull();
  // The form is at another DPI: the font made for it, the place in its
  // pixels, and what was measured in the old font measured again.
  void Rescale(HFONT font, const FormMetrics& metrics);

  // Scroll bars: where a scroll request (SB_LINELEFT ...) moves the thumb,
  // and moving it there. The window's position, not yet the model's value.
  int ScrolledPosition(int request) const;
  int CurrentScrollPosition() const;
  void SetScrollPosition(int position);

 private:
  HostedControl(Control& model, HWND window) : model_(model), window_(window) {}

  void PushCaption();
  void PushText();
  bool PushList();  // true when the entries were replaced
  void PushHorizontalExtent();
  void PushSelection(bool listReplaced);
  void PushValue();
  void PushGeometry(const FormMetrics& metrics);
  void PullSelection();

  const Icon* shownIcon_ = nullptr;

  // What the window shows.
  struct Shown {
    bool known = false;  // nothing applied yet
    std::string caption, text, toolTip;
    int value = 0, minimum = 0, maximum = 0, listIndex = -1, maxLength = 0;
    std::vector<std::string> list;
    std::vector<bool> selected;
    bool enabled = true, visible = true, isDefault = false, locked = false;
    Bounds bounds;
  };

  Control& model_;
  HWND window_;  // a child of the form: destroyed with it, or by our destructor
  Shown shown_;
};

}  // namespace tovrek
