// A form window's life: making it and its controls, showing it, keeping the
// controls in step with the model, the keyboard order, and its end.
#include "platform/win32/win32_form_window.h"

#include <utility>

#include "platform/win32/common_controls.h"
#include "widgets/form_order.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// Control ids start clear of IDOK and IDCANCEL, which Enter and Escape send.
constexpr int kFirstControlId = 100;
constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

void SetStyleBit(HWND window, LONG bit, bool on) {
  const LONG style = ::GetWindowLongA(window, GWL_STYLE);
  const LONG wanted = on ? (style | bit) : (style & ~bit);
  if (wanted != style) ::SetWindowLongA(window, GWL_STYLE, wanted);
}

}  // namespace

FormWindowClass::FormWindowClass(HINSTANCE instance) : instance_(instance) {
  WNDCLASSW wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = FormWindow::Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFormWindowClassW;
  registered_ = ::RegisterClassW(&wc) != 0;
}

FormWindowClass::~FormWindowClass() {
  if (registered_) ::UnregisterClassW(kFormWindowClassW, instance_);
}

FormWindow::FormWindow(Form& form, Showing showing, const Shared& shared)
    : form_(form), showing_(showing), shared_(shared), metrics_(shared.metrics), nextId_(kFirstControlId) {}

FormWindow::~FormWindow() {
  // While every member still lives: the window's last messages reach it.
  Destroy();
}

bool FormWindow::Create(HWND owner) {
  EnsureCommonControls();
  DWORD exStyle = kFormExStyle;
  if (!owner || !::IsWindowVisible(owner)) exStyle |= WS_EX_TOPMOST;
  const RECT r = FormWindowRect(form_, metrics_, kFormStyle, exStyle);
  HWND window = ::CreateWindowExW(exStyle, kFormWindowClassW, WideText(form_.caption).c_str(), kFormStyle, r.left,
                                  r.top, r.right - r.left, r.bottom - r.top, owner, nullptr, shared_.instance, this);
  if (!window) return false;
  shownForm_ = {form_.caption, form_.width, form_.height, form_.screenLeft, form_.screenTop};
  // The window is on a monitor of another DPI than the system's: laid out
  // at that one before its controls are made.
  const FormMetrics onMonitor = WindowMetrics(window, metrics_);
  if (onMonitor.dpiX != metrics_.dpiX || onMonitor.dpiY != metrics_.dpiY) ApplyDpi(onMonitor, nullptr);
  tips_.Create(shared_.instance, window);
  Push();
  return IsOpen();
}

void FormWindow::Show() {
  if (!IsOpen()) return;
  ::ShowWindow(Window(), SW_SHOW);
  if (!IsOpen()) return;  // a handler of the first activation closed it
  ::SetForegroundWindow(Window());
  const HWND focus = ::GetFocus();
  if (focus != Window() && !::IsChild(Window(), focus)) RestoreFocus();
  ApplyFocusRequest();
}

bool FormWindow::Owns(HWND window) const {
  return IsOpen() && window && (window == Window() || ::IsChild(Window(), window));
}

void FormWindow::RequestClose() {
  closeRequested_ = true;
  if (showing_ == Showing::Modeless && busy_ == 0) Destroy();
  // A modal show notices at its next message.
  if (IsOpen()) ::PostMessageA(Window(), WM_NULL, 0, 0);
}

void FormWindow::Destroy() {
  if (IsOpen()) ::DestroyWindow(Window());
}

HWND FormWindow::ControlWindow(const Control& c) const {
  const HostedControl* hosted = Find(c);
  return hosted ? hosted->Window() : nullptr;
}

HostedControl* FormWindow::Find(HWND control) const {
  if (!control) return nullptr;
  for (const auto& c : controls_)
    if (c->Window() == control) return c.get();
  return nullptr;
}

HostedControl* FormWindow::Find(const Control& c) const {
  const auto it = byModel_.find(&c);
  return it == byModel_.end() ? nullptr : it->second;
}

// --- model and controls --------------------------------------------------

void FormWindow::Push() {
  if (!IsOpen() || pushing_) return;
  pushing_ = true;
  AddNewControls();
  PushForm();
  for (const auto& c : controls_) {
    c->Push(form_.ShownToUser(c->Model()), form_.UsableByUser(c->Model()), metrics_, tips_);
    if (c->Model().kind == ControlKind::CommandButton) c->PushButtonIcon(form_.PictureIcon(c->Model()));
  }
  UpdateOptionTabStops();
  pushing_ = false;
  if (::IsWindowVisible(Window())) ApplyFocusRequest();
}

void FormWindow::Pull() {
  for (const auto& c : controls_) c->Pull();
}

// Controls are only ever added to a form, at its end, so the new ones are
// those past the count already made.
void FormWindow::AddNewControls() {
  auto& model = form_.Controls();
  if (model.size() <= byModel_.size()) return;
  for (size_t i = byModel_.size(); i < model.size(); ++i) {
    Control& c = *model[i];
    auto hosted = HostedControl::Create(c, Window(), nextId_++, shared_.instance, Font(), metrics_);
    byModel_[&c] = hosted.get();  // null for a control that could not be made
    if (hosted) controls_.push_back(std::move(hosted));
  }
  Arrange();
}

// Z-order, which is also the Tab order, and the keyboard groups: see
// StackingOrder and GroupStarts.
void FormWindow::Arrange() {
  const std::vector<Control*> order = StackingOrder(form_);
  const std::vector<bool> starts = GroupStarts(order);
  optionGroups_.clear();
  for (size_t i = 0; i < order.size(); ++i) {
    HostedControl* c = Find(*order[i]);
    if (!c) continue;
    ::SetWindowPos(c->Window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetStyleBit(c->Window(), WS_GROUP, starts[i]);
    if (order[i]->kind != ControlKind::OptionButton) continue;
    if (starts[i] || optionGroups_.empty()) optionGroups_.emplace_back();
    optionGroups_.back().push_back(c);
  }
}

void FormWindow::PushForm() {
  if (form_.caption != shownForm_.caption) {
    ::SetWindowTextW(Window(), WideText(form_.caption).c_str());
    shownForm_.caption = form_.caption;
  }
  const ShownForm& s = shownForm_;
  if (form_.width == s.width && form_.height == s.height && form_.screenLeft == s.screenLeft &&
      form_.screenTop == s.screenTop)
    return;
  const DWORD style = static_cast<DWORD>(::GetWindowLongA(Window(), GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(Window(), GWL_EXSTYLE));
  const RECT r = FormWindowRect(form_, metrics_, style, exStyle);
  ::SetWindowPos(Window(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  shownForm_ = {form_.caption, form_.width, form_.height, form_.screenLeft, form_.screenTop};
}

// The font at the new DPI first, as the controls measure themselves by it;
// then every control at its place in the new pixels, and the window at the
// size its client area now needs: where the system proposes, or with its
// top left corner kept.
void FormWindow::ApplyDpi(const FormMetrics& metrics, const RECT* suggested) {
  // The DPI alone: the form stays placed on its home monitor.
  metrics_.dpiX = metrics.dpiX;
  metrics_.dpiY = metrics.dpiY;
  // The old font goes only once no control uses it.
  UniqueGdiObject font = metrics.dpiY == shared_.metrics.dpiY ? UniqueGdiObject() : CreateMessageFont(metrics.dpiY);
  const HFONT shown = font ? static_cast<HFONT>(font.Get()) : shared_.font;
  for (const auto& c : controls_) c->Rescale(shown, metrics_);
  ownFont_ = std::move(font);
  const DWORD style = static_cast<DWORD>(::GetWindowLongA(Window(), GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(Window(), GWL_EXSTYLE));
  RECT r = FormWindowRect(form_, metrics_, style, exStyle);
  RECT now{};
  ::GetWindowRect(Window(), &now);
  const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
  ::SetWindowPos(Window(), nullptr, at.x, at.y, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(Window(), nullptr, TRUE);  // the controls repaint as they move
}

// Tab enters a group of option buttons at its selected one, or at its
// first usable one when none is selected.
void FormWindow::UpdateOptionTabStops() {
  for (const auto& group : optionGroups_) {
    HostedControl* stop = nullptr;
    for (HostedControl* c : group)
      if (c->Model().value == 1 && form_.ShownToUser(c->Model()) && form_.UsableByUser(c->Model())) stop = c;
    for (size_t i = 0; i < group.size() && !stop; ++i)
      if (form_.ShownToUser(group[i]->Model()) && form_.UsableByUser(group[i]->Model())) stop = group[i];
    if (!stop) stop = group.front();
    for (HostedControl* c : group) SetStyleBit(c->Window(), WS_TABSTOP, c == stop);
  }
}

// --- focus ----------------------------------------------------------------

void FormWindow::ApplyFocusRequest() {
  Control* wanted = form_.TakeFocusRequest();
  if (!wanted) return;
  const HWND target = ControlWindow(*wanted);
  if (!target || !::IsWindowVisible(target) || !::IsWindowEnabled(target)) return;
  ::SetFocus(target);
  if (wanted->kind == ControlKind::TextBox && wanted->selectOnFocus) ::SendMessageW(target, EM_SETSEL, 0, -1);
}

// Back to the control that had the focus when the form was last active, or
// to the first Tab stop.
void FormWindow::RestoreFocus() {
  if (!savedFocus_ || !::IsChild(Window(), savedFocus_) || !::IsWindowVisible(savedFocus_) ||
      !::IsWindowEnabled(savedFocus_))
    savedFocus_ = ::GetNextDlgTabItem(Window(), nullptr, FALSE);
  if (savedFocus_) ::SetFocus(savedFocus_);
}

}  // namespace tovrek
