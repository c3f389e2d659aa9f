#include "platform/win32/main_window.h"

#include "bar/bar_scale.h"
#include "bar/tray_icon.h"
#include "core/screen_size.h"
#include "core/startup.h"
#include "core/tovrek.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_pointer_watch.h"
#include "platform/win32/win32_screen.h"

namespace tovrek {

namespace {

MainWindowLinks* LinksOf(HWND window) {
  return reinterpret_cast<MainWindowLinks*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

Tovrek* ProgramOf(HWND window) {
  MainWindowLinks* links = LinksOf(window);
  return links ? links->program : nullptr;
}

LRESULT OnNcCreate(HWND window, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  return ::DefWindowProcA(window, WM_NCCREATE, 0, lParam);
}

LRESULT OnTimer(HWND window, WPARAM timerId) {
  MainWindowLinks* links = LinksOf(window);
  if (links && links->timers) links->timers->Fire(timerId);
  return 0;
}

// Agreeing is all: the program ends when the session really ends, so a
// shutdown another program cancels leaves it running.
LRESULT OnQueryEndSession() { return TRUE; }

LRESULT OnEndSession(HWND window, WPARAM ending) {
  Tovrek* program = ProgramOf(window);
  if (ending && program && !program->core.Ending) QueryUnload(*program, UnloadReason::WindowsSession);
  return 0;
}

// The window is hidden and has no control menu, and the program itself
// ends through ExitProgram, never by closing it: a WM_CLOSE comes from
// another process, a task manager or taskkill. The window is not destroyed
// here; QueryUnload decides.
LRESULT OnClose(HWND window) {
  Tovrek* program = ProgramOf(window);
  if (program && !program->core.Ending) QueryUnload(*program, UnloadReason::TaskManager);
  return 0;
}

// However the window goes, its timers go with it and the message loop ends.
LRESULT OnDestroy(HWND window) {
  MainWindowLinks* links = LinksOf(window);
  if (links && links->timers) links->timers->WindowGone();
  ::PostQuitMessage(0);
  return 0;
}

// The screen size the program keeps follows a change of the display mode,
// its own or another program's.
LRESULT OnDisplayChange(HWND window, WPARAM wParam, LPARAM lParam) {
  if (Tovrek* program = ProgramOf(window)) {
    ScreenSizeChanged(*program);
    program->keptPainting.Forget();
  }
  return ::DefWindowProcA(window, WM_DISPLAYCHANGE, wParam, lParam);
}

// A change of scaling: the bars and their menus are drawn at the new size
// from now on, a bar on show at once.
LRESULT OnDpiChanged(HWND window) {
  if (Tovrek* program = ProgramOf(window)) BarsDpiChanged(*program);
  return 0;
}

// The bar's kept image holds the old colours: its next show paints afresh.
LRESULT OnSysColorChange(HWND window, WPARAM wParam, LPARAM lParam) {
  if (Tovrek* program = ProgramOf(window)) program->keptPainting.Forget();
  return ::DefWindowProcA(window, WM_SYSCOLORCHANGE, wParam, lParam);
}

// The tray icon's mouse messages: lParam is the mouse message.
LRESULT OnTrayMessage(HWND window, LPARAM lParam) {
  Tovrek* program = ProgramOf(window);
  if (program) OnTrayIconMessage(*program, static_cast<int>(LOWORD(lParam)));
  return 0;
}

// The pointer and key watch's message, from its thread.
LRESULT OnPointerWatchMessage(HWND window, LPARAM seen) {
  MainWindowLinks* links = LinksOf(window);
  if (links && links->watch && links->program) links->watch->Deliver(seen);
  return 0;
}

// Explorer tells every top-level window that its task bar was made anew.
UINT TaskbarCreatedMessage() {
  static const UINT message = ::RegisterWindowMessageA("TaskbarCreated");
  return message;
}

LRESULT OnTaskbarCreated(HWND window) {
  if (Tovrek* program = ProgramOf(window)) OnTaskbarCreated(*program);
  return 0;
}

LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
  ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  return ::DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: return OnNcCreate(window, lParam);
    case WM_TIMER: return OnTimer(window, wParam);
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION: return OnEndSession(window, wParam);
    case WM_CLOSE: return OnClose(window);
    case WM_DISPLAYCHANGE: return OnDisplayChange(window, wParam, lParam);
    case kDpiChangedMessage: return OnDpiChanged(window);
    case WM_SYSCOLORCHANGE: return OnSysColorChange(window, wParam, lParam);
    case WM_DESTROY: return OnDestroy(window);
    case WM_NCDESTROY: return OnNcDestroy(window, wParam, lParam);
    case kTrayMessage: return OnTrayMessage(window, lParam);
    case kPointerWatchMessage: return OnPointerWatchMessage(window, lParam);
    default:
      if (message != 0 && message == TaskbarCreatedMessage()) return OnTaskbarCreated(window);
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

bool RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_TOVREK));
  wc.hIconSm = static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(IDI_TOVREK), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                               LR_SHARED));
  wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kMainWindowClass;
  return ::RegisterClassExA(&wc) != 0;
}

HWND CreateMainWindow(HINSTANCE instance, MainWindowLinks& links) {
  return ::CreateWindowExA(0, kMainWindowClass, kMainWindowTitle, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                           &links);
}

}  // namespace tovrek
