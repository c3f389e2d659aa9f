// The real window of one shown form: its controls, its window procedure,
// and the events it raises on the model. Before a handler runs, what the
// user changed is read into the model; after it returns, the model is
// pushed back to the controls, without raising events while doing so.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_form_controls.h"
#include "platform/win32/win32_form_metrics.h"
#include "platform/win32/win32_form_tooltips.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_pointers.h"
#include "widgets/form_model.h"

namespace tovrek {

inline constexpr const char* kFormWindowClass = "TovrekForm";
// A wide class, so that the form and its controls take every character.
inline constexpr const wchar_t* kFormWindowClassW = L"TovrekForm";

// Paints a picture box, after its background is filled, at the form's DPI;
// set by whoever draws into picture boxes.
using PicturePainter = std::function<void(Form& form, Control& picture, HDC dc, const RECT& area, int dpi)>;

// The window class of every form window, registered while its owner lives.
class FormWindowClass {
 public:
  explicit FormWindowClass(HINSTANCE instance);
  ~FormWindowClass();
  FormWindowClass(const FormWindowClass&) = delete;
  FormWindowClass& operator=(const FormWindowClass&) = delete;

 private:
  HINSTANCE instance_;
  bool registered_;
};

enum class Showing { Modal, Modeless };

class FormWindow {
 public:
  // What every form window shares; kept by the host, which outlives them.
  // The font and metrics are the system DPI's: a form on a monitor of
  // another DPI makes its own.
  struct Shared {
    HINSTANCE instance;
    HFONT font;
    FormMetrics metrics;
    const PicturePainter* painter;
    const Win32Pointers* pointers;
  };

  FormWindow(Form& form, Showing showing, const Shared& shared);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Makes the window and its controls from the model, hidden. The form is
  // topmost when its owner is not on the screen, so that it is seen.
  bool Create(HWND owner);
  // Shows and activates it, with the keyboard focus on its first control
  // or the one the form asked for.
  void Show();

  Form& GetForm() const { return form_; }
  HWND Window() const { return window_.Get(); }
  bool IsOpen() const { return window_.Valid(); }
  bool IsModal() const { return showing_ == Showing::Modal; }
  bool Busy() const { return busy_ > 0; }
  // The show is over: the form unloaded itself or was asked to close.
  bool Finished() const { return closeRequested_ || form_.IsUnloaded(); }
  bool Owns(HWND window) const;

  // Model to controls (Refresh); controls added since are made first.
  void Push();
  // Closes the window now, or once the handler that is running returns.
  // A modal form's window is destroyed by the modal show that runs it.
  void RequestClose();
  void Destroy();
  // Keyboard handling for a message bound for this form: the control's
  // key event, then Tab, Enter, Escape and arrows; and a click that enters
  // a text box which selects its text on entry. True when handled.
  bool PreTranslate(MSG& msg);
  HWND ControlWindow(const Control& c) const;

 private:
  friend class FormWindowClass;  // registers the window procedure
  using Event = std::function<void()> Control::*;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT OnCommand(WPARAM w, LPARAM l);
  LRESULT OnNotify(LPARAM l);
  LRESULT OnScroll(LPARAM l, int request);
  LRESULT OnDrawItem(LPARAM l);
  LRESULT OnActivate(WPARAM w, LPARAM l);
  LRESULT OnClose();
  LRESULT OnNextControl(WPARAM w, LPARAM l);
  LRESULT OnNcDestroy(HWND window, WPARAM w, LPARAM l);
  LRESULT OnContextMenu();
  LRESULT OnPaint(HWND window);
  LRESULT OnDpiChanged(WPARAM w, LPARAM l);
  bool OnSetCursor(HWND over, int hitTest);

  // The steps around every handler.
  void BeginEvent();
  void EndEvent();
  void Raise(HostedControl& c, Event event);
  void PressKeyButton(int command);  // Enter (IDOK) and Escape (IDCANCEL)
  bool KeyDown(MSG& msg);
  bool EnterByClick(const MSG& msg);
  // Dragging the selected entries of a list onto another control.
  bool TrackListDrag(const MSG& msg);
  bool StartListDrag(const MSG& msg);
  void EndListDrag(const MSG& msg);
  bool LostListDrag();

  // The form at another DPI: its font, its controls' places and its size.
  // `suggested` is the window's new rectangle the system proposes, if any.
  void ApplyDpi(const FormMetrics& metrics, const RECT* suggested);
  HFONT Font() const { return ownFont_ ? static_cast<HFONT>(ownFont_.Get()) : shared_.font; }

  void Pull();
  void AddNewControls();
  void Arrange();
  void PushForm();
  void UpdateOptionTabStops();
  void ApplyFocusRequest();
  void RestoreFocus();
  HostedControl* Find(HWND control) const;
  HostedControl* Find(const Control& c) const;
  HostedControl* KeyButton(bool isDefault) const;

  // The form's own values as last applied.
  struct ShownForm {
    std::string caption;
    int width = 0, height = 0, screenLeft = -1, screenTop = -1;
  };

  Form& form_;
  Showing showing_;
  Shared shared_;
  FormMetrics metrics_;        // the DPI the form is laid out at
  UniqueGdiObject ownFont_;    // the message font at that DPI, when not the system's
  UniqueWindow window_;
  FormToolTips tips_;
  std::vector<std::unique_ptr<HostedControl>> controls_;  // in the model's order
  std::map<const Control*, HostedControl*> byModel_;
  std::vector<std::vector<HostedControl*>> optionGroups_;
  int nextId_;
  ShownForm shownForm_;
  HWND savedFocus_ = nullptr;
  int busy_ = 0;  // handlers running, nested ones counted
  bool pushing_ = false;
  bool closeRequested_ = false;
  bool activated_ = false;
  // A list drag: the list pressed on, where and whether it has moved.
  HostedControl* dragFrom_ = nullptr;
  LPARAM dragPress_ = 0;
  POINT dragStart_{};
  bool dragMoved_ = false;
};

}  // namespace tovrek
