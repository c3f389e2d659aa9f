#include "platform/win32/win32_bar_windows.h"

#include <windowsx.h>

#include "bar/mouse_shift.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_wide_text.h"
#include "platform/screen_dpi.h"

namespace tovrek {

namespace {

// What RegisterKind and Create need for one window. The back colour goes to the canvas and not to
// the window class, which is registered without a background brush.
struct WindowKind {
  const char* className;
  const char* title;
  DWORD style;
  DWORD exStyle;
  bool child;      // a child of the bar window; otherwise owned by the main window
  int backColour;  // GetSysColor index
};

// Indexed by BarWindow.
const WindowKind kKinds[kBarWindowCount] = {
    {kBarWindowClass, "FrmTovrek", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, false, COLOR_BTNFACE},
    {"TovrekBox", "PicIcoon", WS_CHILD | WS_CLIPSIBLINGS, 0, true, COLOR_BTNFACE},
    {"TovrekStrip", "FrmTray", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, false, COLOR_INFOBK},
    {"TovrekSplash", "FrmStartLogo", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, false, COLOR_BTNFACE},
    {"TovrekLine", "LijnBalk", WS_CHILD | WS_CLIPSIBLINGS, 0, true, kRedBackground},
};

// Twips are divided by the screen's twips per pixel: at 15, the strip is 300 / 15 = 20 pixels high
// and its text starts 45 / 15 = 3 pixels down.
constexpr int kStripHeightTwips = 300;
constexpr int kTooltipTopTwips = 45;

// Null before WM_NCCREATE has stored the pointer and after WM_NCDESTROY has cleared it, so callers
// test the result.
Win32BarWindows::Slot* SlotOf(HWND window) {
  return reinterpret_cast<Win32BarWindows::Slot*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Turns the MK_ flags of a mouse message into a mask of mouse_button values: left and right held
// give Left | Right, none held gives 0.
int HeldButtons(WPARAM keys) {
  int buttons = 0;
  if (keys & MK_LBUTTON) buttons |= mouse_button::Left;
  if (keys & MK_RBUTTON) buttons |= mouse_button::Right;
  if (keys & MK_MBUTTON) buttons |= mouse_button::Middle;
  return buttons;
}

LRESULT OnNcCreate(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  return ::DefWindowProcA(window, WM_NCCREATE, 0, lParam);
}

LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
  ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  return ::DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT Paint(HWND window) {
  Win32BarWindows::Slot* slot = SlotOf(window);
  if (slot) {
    slot->owner->OnPaint(*slot);
    return 0;
  }
  // Without a slot there is nothing to draw, but the update region must still be validated, or
  // Windows would go on sending WM_PAINT.
  PAINTSTRUCT ps{};
  ::BeginPaint(window, &ps);
  ::EndPaint(window, &ps);
  return 0;
}

// The message ends here and does not reach DefWindowProc, so a right button release brings no
// WM_CONTEXTMENU.
LRESULT Mouse(HWND window, MouseAction action, int button, WPARAM wParam, LPARAM lParam) {
  if (Win32BarWindows::Slot* slot = SlotOf(window)) slot->owner->OnMouse(*slot, action, button, wParam, lParam);
  return 0;
}

// The strip and the splash only show things: a click on them leaves the
// keys where they are (with a question box, in the box).
LRESULT MouseActivate(HWND window, WPARAM wParam, LPARAM lParam) {
  if (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) return MA_NOACTIVATE;
  return ::DefWindowProcA(window, WM_MOUSEACTIVATE, wParam, lParam);
}

// System keys (with Alt) are reported and then left to the system, so that
// Alt+F4 and the like keep working.
LRESULT Key(HWND window, UINT message, WPARAM wParam, LPARAM lParam, KeyAction action) {
  if (Win32BarWindows::Slot* slot = SlotOf(window)) slot->owner->OnKey(*slot, action, wParam);
  if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) return ::DefWindowProcA(window, message, wParam, lParam);
  return 0;
}

// The program window hears it and lays the bars out anew; the size the
// system proposes is not taken, the layout makes its own.
LRESULT ForwardDpiChange(HWND window, WPARAM wParam, LPARAM lParam) {
  // A popup's parent is its owner.
  if (HWND owner = ::GetParent(window)) ::SendMessageA(owner, kDpiChangedMessage, wParam, lParam);
  return 0;
}

LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, lParam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return Paint(window);
    case WM_MOUSEACTIVATE: return MouseActivate(window, wParam, lParam);
    case WM_MOUSEMOVE: return Mouse(window, MouseAction::Move, 0, wParam, lParam);
    case WM_LBUTTONDOWN: return Mouse(window, MouseAction::Down, mouse_button::Left, wParam, lParam);
    case WM_RBUTTONDOWN: return Mouse(window, MouseAction::Down, mouse_button::Right, wParam, lParam);
    case WM_MBUTTONDOWN: return Mouse(window, MouseAction::Down, mouse_button::Middle, wParam, lParam);
    case WM_LBUTTONUP: return Mouse(window, MouseAction::Up, mouse_button::Left, wParam, lParam);
    case WM_RBUTTONUP: return Mouse(window, MouseAction::Up, mouse_button::Right, wParam, lParam);
    case WM_MBUTTONUP: return Mouse(window, MouseAction::Up, mouse_button::Middle, wParam, lParam);
    case WM_LBUTTONDBLCLK: return Mouse(window, MouseAction::DoubleClick, mouse_button::Left, wParam, lParam);
    case WM_RBUTTONDBLCLK: return Mouse(window, MouseAction::Down, mouse_button::Right, wParam, lParam);
    case WM_MBUTTONDBLCLK: return Mouse(window, MouseAction::Down, mouse_button::Middle, wParam, lParam);
    case WM_KEYDOWN: return Key(window, message, wParam, lParam, KeyAction::Down);
    case WM_SYSKEYDOWN: return Key(window, message, wParam, lParam, KeyAction::Down);
    case WM_KEYUP: return Key(window, message, wParam, lParam, KeyAction::Up);
    case WM_SYSKEYUP: return Key(window, message, wParam, lParam, KeyAction::Up);
    case kDpiChangedMessage: return ForwardDpiChange(window, wParam, lParam);
    case WM_NCDESTROY: return OnNcDestroy(window, wParam, lParam);
    default: return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

void RegisterKind(HINSTANCE instance, const WindowKind& kind) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = BarWindowProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kind.className;
  ::RegisterClassExA(&wc);  // a class left from an earlier registration is as good
}

HFONT GuiFont() { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

// The stock font at `dpi`, scaled from the screen's DPI it is made at; null
// when the stock font cannot be read.
HFONT MakeTextFont(int dpi) {
  LOGFONTA font{};
  if (::GetObjectA(GuiFont(), sizeof font, &font) == 0) return nullptr;
  font.lfHeight = SystemFontSizeAt(font.lfHeight, dpi);
  return ::CreateFontIndirectA(&font);
}

HFONT MakeLogoFont(int dpi) {
  LOGFONTA font{};
  if (::GetObjectA(GuiFont(), sizeof font, &font) == 0) return nullptr;
  font.lfWeight = FW_BOLD;
  font.lfHeight = font.lfHeight < 0 ? SystemFontSizeAt(font.lfHeight, dpi) * 3 / 2 : -ScaledPixels(16, dpi);
  return ::CreateFontIndirectA(&font);
}

}  // namespace

Win32BarWindows::Win32BarWindows(HINSTANCE instance, HWND owner) : twipsPerPixel_(ScreenTwipsPerPixel()) {
  logoFont_.Reset(MakeLogoFont(ScreenDotsPerInch()));
  for (int i = 0; i < kBarWindowCount; ++i) Create(instance, owner, static_cast<BarWindow>(i));
  SetUpLabels();
  Move(BarWindow::FrmTray, {0, 0, 100, kStripHeightTwips / twipsPerPixel_});
}

// The windows go while their slots still exist, so that their last
// messages find what they look up.
Win32BarWindows::~Win32BarWindows() {
  // No events reach the sink while the windows are being torn down.
  sink_ = nullptr;
  // Backwards, so that the children go before the bar window. Destroying the bar first would take
  // them along and leave dead handles in their slots.
  for (int i = kBarWindowCount - 1; i >= 0; --i) slots_[static_cast<size_t>(i)].window.Reset();
}

void Win32BarWindows::Create(HINSTANCE instance, HWND owner, BarWindow which) {
  const WindowKind& kind = kKinds[static_cast<size_t>(which)];
  RegisterKind(instance, kind);
  Slot& slot = At(which);
  slot.owner = this;
  slot.which = which;
  HWND parent = kind.child ? Handle(BarWindow::FrmTovrek) : owner;
  // The slot's address travels as the creation parameter and ends up in the user data, so slots
  // must not move while their windows live. They sit in an array inside this object, which can't
  // be copied.
  slot.window.Reset(::CreateWindowExA(kind.exStyle, kind.className, kind.title, kind.style, 0, 0, 1, 1, parent,
                                      nullptr, instance, &slot));
  // Made even when the window could not be created, so that CanvasOf has an object to return for
  // each slot.
  slot.canvas = std::make_unique<Win32Canvas>(slot.window.Get(), kind.backColour);
}

void Win32BarWindows::SetUpLabels() {
  Label& tip = LabelOf(BarLabel::LblTooltip);
  tip.window = BarWindow::FrmTray;
  tip.box = {0, kTooltipTopTwips / twipsPerPixel_, 0, 0};
  tip.textColour = COLOR_INFOTEXT;
  tip.font = GuiFont();
  Label& caption = LabelOf(BarLabel::LblStartlogo);
  caption.window = BarWindow::FrmStartLogo;
  caption.framed = true;
  caption.font = GuiFont();
  Label& logo = LabelOf(BarLabel::LblTovrekLogo);
  logo.window = BarWindow::FrmStartLogo;
  // SetLabelText leaves this label's box as it is; the text is centred in the box given through
  // MoveLabel.
  logo.autoSize = false;
  // The label only borrows the font, which logoFont_ owns. If the bold font could not be made, the
  // stock GUI font stands in.
  logo.font = logoFont_ ? static_cast<HFONT>(logoFont_.Get()) : GuiFont();
}

void Win32BarWindows::SetDrawingDpi(int dpi) {
  if (dpi <= 0) return;
  textFont_.Reset(dpi == ScreenDotsPerInch() ? nullptr : MakeTextFont(dpi));
  logoFont_.Reset(MakeLogoFont(dpi));
  HFONT text = textFont_ ? static_cast<HFONT>(textFont_.Get()) : GuiFont();
  LabelOf(BarLabel::LblTooltip).font = text;
  LabelOf(BarLabel::LblTooltip).box.top = ::MulDiv(kTooltipTopTwips, dpi, kTwipsPerInch);
  LabelOf(BarLabel::LblStartlogo).font = text;
  LabelOf(BarLabel::LblTovrekLogo).font = logoFont_ ? static_cast<HFONT>(logoFont_.Get()) : GuiFont();
  for (Label& label : labels_)
    if (label.autoSize) MeasureLabel(label);
}

HWND Win32BarWindows::Handle(BarWindow window) const { return At(window).window.Get(); }

void Win32BarWindows::Move(BarWindow window, const PixelBox& box) {
  Slot& slot = At(window);
  if (!slot.window) return;
  // A bar shown again where it was stays put: a move that changes nothing
  // still costs the window system a round trip on every show.
  if (!(Placement(window) == box))
    ::SetWindowPos(slot.window.Get(), nullptr, box.left, box.top, box.width, box.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  // Outside the test above, so the canvas takes the size of the box even when the window stays
  // where it is.
  slot.canvas->Resize(box.width, box.height);
}

// Gives the same coordinates that Move takes, which lets Move compare the two: screen pixels for a
// popup, pixels inside the bar window's client area for a child. An empty box when there is no
// window.
PixelBox Win32BarWindows::Placement(BarWindow window) {
  HWND handle = Handle(window);
  RECT r{};
  if (!handle || !::GetWindowRect(handle, &r)) return {};
  if (kKinds[static_cast<size_t>(window)].child)
    ::MapWindowPoints(nullptr, Handle(BarWindow::FrmTovrek), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32BarWindows::Show(BarWindow window) {
  // Shows the window without activating it, so that the program the user is working in keeps the
  // keyboard.
  if (HWND handle = Handle(window)) ::ShowWindow(handle, SW_SHOWNOACTIVATE);
}

void Win32BarWindows::Hide(BarWindow window) {
  if (HWND handle = Handle(window)) ::ShowWindow(handle, SW_HIDE);
}

// A window's own visible flag: the highlight box counts as visible while
// the bar window is hidden, as a control's Visible property does.
bool Win32BarWindows::IsVisible(BarWindow window) {
  HWND handle = Handle(window);
  return handle && (::GetWindowLongPtrA(handle, GWL_STYLE) & WS_VISIBLE) != 0;
}

Canvas& Win32BarWindows::CanvasOf(BarWindow window) { return *At(window).canvas; }

// A label's text comes as it reads (the callers take the access-key marks
// out of the captions they show), so every "&" in it is drawn as it is.
constexpr UINT kLabelTextFormat = DT_SINGLELINE | DT_NOPREFIX;

void Win32BarWindows::MeasureLabel(Label& label) {
  WindowDC screen(nullptr);
  if (!screen) return;
  SelectedObject font(screen.Get(), label.font);
  RECT r{0, 0, 0, 0};
  const std::wstring text = WideText(label.text);
  if (!::DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &r, kLabelTextFormat | DT_CALCRECT))
    return;
  const int frame = label.framed ? 4 : 0;
  label.box.width = (r.right - r.left) + frame;
  label.box.height = (r.bottom - r.top) + frame;
}

// Returns the width of the label's box, frame included, so that the caller can fit the window
// around it. For a label that does not size itself this is the width it already had.
int Win32BarWindows::SetLabelText(BarLabel which, const std::string& text) {
  Label& label = LabelOf(which);
  label.text = text;
  if (label.autoSize) MeasureLabel(label);
  if (HWND handle = Handle(label.window)) ::InvalidateRect(handle, nullptr, FALSE);
  return label.box.width;
}

void Win32BarWindows::MoveLabel(BarLabel which, const PixelBox& box) {
  Label& label = LabelOf(which);
  label.box = box;
  if (HWND handle = Handle(label.window)) ::InvalidateRect(handle, nullptr, FALSE);
}

WindowRef Win32BarWindows::Ref(BarWindow window) { return reinterpret_cast<WindowRef>(Handle(window)); }

WindowRef Win32BarWindows::WindowFromPoint(Point screen) {
  POINT p{screen.x, screen.y};
  return reinterpret_cast<WindowRef>(::WindowFromPoint(p));
}

void Win32BarWindows::Capture(BarWindow window) {
  if (HWND handle = Handle(window)) ::SetCapture(handle);
}

// Lets go only when one of these windows holds the mouse; a capture held by another window is left
// alone.
void Win32BarWindows::ReleaseCapture() {
  HWND held = ::GetCapture();
  for (const Slot& slot : slots_)
    if (held && slot.window.Get() == held) ::ReleaseCapture();
}

// The persistent image first, then the labels of the window on top of it.
void Win32BarWindows::OnPaint(Slot& slot) {
  PAINTSTRUCT ps{};
  HDC dc = ::BeginPaint(slot.window.Get(), &ps);
  if (!dc) return;
  slot.canvas->PaintTo(dc, ps.rcPaint);
  ::SetBkMode(dc, TRANSPARENT);
  for (const Label& label : labels_) {
    if (label.window != slot.which || label.text.empty()) continue;
    RECT r{label.box.left, label.box.top, label.box.left + label.box.width, label.box.top + label.box.height};
    if (label.framed) {
      ::DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
      ::InflateRect(&r, -2, -2);
    }
    SelectedObject font(dc, label.font);
    ::SetTextColor(dc, ::GetSysColor(label.textColour));
    const std::wstring text = WideText(label.text);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                kLabelTextFormat | (label.autoSize ? DT_LEFT : DT_CENTER));
  }
  ::EndPaint(slot.window.Get(), &ps);
}

// Only the bar and the highlight box raise events. The window keeps the
// mouse while a button is held, so that the release comes back to it.
void Win32BarWindows::OnMouse(Slot& slot, MouseAction action, int button, WPARAM keys, LPARAM position) {
  if (slot.which != BarWindow::FrmTovrek && slot.which != BarWindow::PicIcoon) return;
  if (action == MouseAction::Down || action == MouseAction::DoubleClick) {
    ::SetCapture(slot.window.Get());
    // A click does not give a child window the keyboard focus by itself; without this the
    // highlight box would get no key messages.
    if (slot.which == BarWindow::PicIcoon) ::SetFocus(slot.window.Get());
  }
  // The flags of a release no longer include the button that went up. Letting go of left while
  // right is still held leaves Right in the mask, so the capture stays until the last button is
  // up.
  if (action == MouseAction::Up && HeldButtons(keys) == 0 && ::GetCapture() == slot.window.Get()) ::ReleaseCapture();
  if (!sink_) return;
  MouseEvent e;
  e.action = action;
  // A move reports the mask of held buttons, the other actions the single button that changed.
  e.button = action == MouseAction::Move ? HeldButtons(keys) : button;
  // The message's flags cover Shift and Ctrl but not Alt, which is read from the key state.
  e.shift = MouseEventShift(static_cast<uint32_t>(keys), ::GetKeyState(VK_MENU) < 0);
  // The coordinates are signed: with the mouse captured it may be left of or above the window, and
  // x = -4 at 15 twips per pixel becomes -60.
  e.x = GET_X_LPARAM(position) * twipsPerPixel_;
  e.y = GET_Y_LPARAM(position) * twipsPerPixel_;
  sink_->OnBarMouse(slot.which, e);
}

void Win32BarWindows::OnKey(Slot& slot, KeyAction action, WPARAM key) {
  if (slot.which != BarWindow::FrmTovrek && slot.which != BarWindow::PicIcoon) return;
  if (sink_) sink_->OnBarKey(slot.which, action, static_cast<int>(key), ShiftMask());
}

}  // namespace tovrek
