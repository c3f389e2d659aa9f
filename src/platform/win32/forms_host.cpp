// Showing forms: modal shows with their own message loop, modeless ones,
// closing, and keeping the windows of forms that are gone until it is safe
// to delete them.
#include "platform/win32/forms_host.h"

#include <algorithm>

#include "platform/win32/win32_drawing.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// Windows disabled while a modal form is up; exactly those are enabled
// again.
class DisabledWindows {
 public:
  DisabledWindows() = default;
  ~DisabledWindows() { Restore(); }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

  void Disable(HWND window) {
    if (!window || !::IsWindow(window) || !::IsWindowEnabled(window)) return;
    ::EnableWindow(window, FALSE);
    windows_.push_back(window);
  }
  void Restore() {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
      if (::IsWindow(*it)) ::EnableWindow(*it, TRUE);
    windows_.clear();
  }

 private:
  std::vector<HWND> windows_;
};

}  // namespace

Win32Forms::Win32Forms(HINSTANCE instance, HWND owner)
    : instance_(instance),
      owner_(owner),
      windowClass_(instance),
      font_(CreateMessageFont(0)),
      metrics_(ReadScreenMetrics()),
      pointers_(instance) {}

Win32Forms::~Win32Forms() {
  modal_.clear();
  windows_.clear();
  replaced_.clear();
}

FormWindow::Shared Win32Forms::SharedParts() const {
  return FormWindow::Shared{instance_, FontOrDefault(font_), metrics_, &painter_, &pointers_};
}

// The hidden owner moves there too: a message box without a form above it
// is owned by it, and Windows centres a box on its owner's monitor.
void Win32Forms::SetHomeMonitor(const PixelRect& area) {
  metrics_.home = RECT{area.left, area.top, area.right, area.bottom};
  if (owner_) ::SetWindowPos(owner_, nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Measured as a button or label draws it: one line, "&" marking a key.
int Win32Forms::CaptionWidth(const std::string& caption) const {
  WindowDC screen(nullptr);
  if (!screen || caption.empty()) return 0;
  SelectedObject font(screen.Get(), FontOrDefault(font_));
  RECT r{0, 0, 0, 0};
  const std::wstring wide = WideText(caption);
  if (!::DrawTextW(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &r, DT_SINGLELINE | DT_CALCRECT))
    return 0;
  return ::MulDiv(r.right - r.left, kTwipsPerInch, metrics_.dpiX);
}

FormWindow* Win32Forms::Find(const Form& form) const {
  const auto it = windows_.find(&form);
  return it != windows_.end() && it->second->IsOpen() ? it->second.get() : nullptr;
}

// Over the innermost modal form, so that a form opened from another one
// stays above it.
HWND Win32Forms::OwnerForNewForm() const {
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
    if ((*it)->IsOpen()) return (*it)->Window();
  return owner_;
}

void Win32Forms::Keep(Form& form, std::unique_ptr<FormWindow> window) {
  auto& slot = windows_[&form];
  if (slot) replaced_.push_back(std::move(slot));
  slot = std::move(window);
}

void Win32Forms::ShowModal(Form& form) {
  Reap();
  if (FormWindow* shown = Find(form)) {
    if (shown->IsModal()) return;  // its own show goes on
    shown->Destroy();              // a modeless show becomes a modal one
  }
  form.ResetForShow();
  form.Load();
  if (form.IsUnloaded()) return;

  DisabledWindows disabled;
  disabled.Disable(owner_);
  for (const auto& entry : windows_)
    if (entry.second->IsOpen()) disabled.Disable(entry.second->Window());
  auto made = std::make_unique<FormWindow>(form, Showing::Modal, SharedParts());
  FormWindow& window = *made;
  if (!window.Create(OwnerForNewForm())) {
    form.Unload();
    return;
  }
  Keep(form, std::move(made));
  modal_.push_back(&window);
  window.Show();
  RunModalLoop(window);
  modal_.erase(std::find(modal_.begin(), modal_.end(), &window));
  if (!form.IsUnloaded()) form.Unload();  // closed, destroyed or quit: it counts as unloaded
  disabled.Restore();  // first, so that the owner is active again when the form goes
  window.Destroy();
  Reap();
}

void Win32Forms::RunModalLoop(FormWindow& window) {
  MSG msg{};
  while (window.IsOpen() && !window.Finished()) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loops below this one
      return;
    }
    if (got == -1) return;
    if (PreTranslate(msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void Win32Forms::Show(Form& form) {
  Reap();
  form.ResetForShow();
  form.Load();
  if (FormWindow* shown = Find(form)) {
    shown->Push();
    shown->Show();
    return;
  }
  if (form.IsUnloaded()) return;
  auto made = std::make_unique<FormWindow>(form, Showing::Modeless, SharedParts());
  FormWindow& window = *made;
  if (!window.Create(OwnerForNewForm())) return;
  Keep(form, std::move(made));
  window.Show();
}

void Win32Forms::Close(Form& form) {
  if (FormWindow* shown = Find(form)) shown->RequestClose();
  Reap();
}

void Win32Forms::Refresh(Form& form) {
  if (FormWindow* shown = Find(form)) shown->Push();
}

bool Win32Forms::PreTranslate(MSG& msg) {
  Reap();
  for (const auto& entry : windows_)
    if (entry.second->Owns(msg.hwnd)) return entry.second->PreTranslate(msg);
  return false;
}

HWND Win32Forms::ControlWindow(const Form& form, const Control& c) const {
  const FormWindow* shown = Find(form);
  return shown ? shown->ControlWindow(c) : nullptr;
}

HWND Win32Forms::FormHandle(const Form& form) const {
  const FormWindow* shown = Find(form);
  return shown ? shown->Window() : nullptr;
}

void Win32Forms::Reap() {
  const auto gone = [this](const FormWindow& w) {
    return !w.IsOpen() && !w.Busy() && std::find(modal_.begin(), modal_.end(), &w) == modal_.end();
  };
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (gone(*it->second))
      it = windows_.erase(it);
    else
      ++it;
  }
  replaced_.erase(std::remove_if(replaced_.begin(), replaced_.end(), [&](const auto& w) { return gone(*w); }),
                  replaced_.end());
}

}  // namespace tovrek
