#include "platform/win32/win32_windows.h"

#include "platform/win32/lazy_library.h"
#include "platform/win32/main_window.h"
#include "platform/win32/win32_wide_text.h"

namespace tovrek {

namespace {

// Titles are read into 256 characters, class names likewise.
BOOL CALLBACK AddTopLevel(HWND window, LPARAM list) {
  wchar_t title[256] = {};
  wchar_t className[256] = {};
  const int titleLength = ::GetWindowTextW(window, title, 256);
  const int classLength = ::GetClassNameW(window, className, 256);
  reinterpret_cast<std::vector<TopLevelWindow>*>(list)->push_back(
      {Utf8Text(std::wstring_view(title, titleLength > 0 ? static_cast<size_t>(titleLength) : 0)),
       Utf8Text(std::wstring_view(className, classLength > 0 ? static_cast<size_t>(classLength) : 0))});
  return TRUE;
}

}  // namespace

std::vector<TopLevelWindow> Win32Windows::TopLevel() {
  std::vector<TopLevelWindow> windows;
  ::EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::string Win32Windows::MainWindowClass() { return kMainWindowClass; }

void Win32Windows::DestroyMainWindows() {
  // Once the window is gone, by this call or otherwise, the test skips the destruction.
  if (::IsWindow(mainWindow_)) ::DestroyWindow(mainWindow_);
}

namespace {

HWND Hwnd(WindowRef window) { return reinterpret_cast<HWND>(window); }

using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
constexpr DWORD kLayeredAlpha = 0x00000002;  // LWA_ALPHA


}  // namespace

WindowRef Win32Windows::TopLevelOf(WindowRef window) {
  HWND root = ::GetAncestor(reinterpret_cast<HWND>(window), GA_ROOT);
  // When no root is found the reference comes back unchanged, so the caller still has the window
  // it asked about.
  return root ? reinterpret_cast<WindowRef>(root) : window;
}

void Win32Windows::SetZOrder(WindowRef window, ZOrder order) {
  const HWND after = order == ZOrder::NotTopmost ? HWND_NOTOPMOST : HWND_TOPMOST;
  // Only TopmostUnactivated adds SWP_NOACTIVATE; with Topmost and NotTopmost the call may activate
  // the window as well.
  const UINT activation = order == ZOrder::TopmostUnactivated ? SWP_NOACTIVATE : 0;
  ::SetWindowPos(Hwnd(window), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activation);
}

bool Win32Windows::IsShown(WindowRef window) { return ::IsWindowVisible(Hwnd(window)) != FALSE; }

WindowRef Win32Windows::ForegroundWindow() { return reinterpret_cast<WindowRef>(::GetForegroundWindow()); }

namespace {

// GetShellWindow came with Windows 2000: looked up once.
HWND ShellWindow() {
  using GetShellWindowFn = HWND(WINAPI*)();
  static const auto getShellWindow = User32Function<GetShellWindowFn>("GetShellWindow");
  return getShellWindow ? getShellWindow() : nullptr;
}

bool IsDesktopOrShell(HWND window) {
  // ShellWindow may be null, but Facts has already turned a null window away, so that cannot count
  // as a match.
  if (window == ::GetDesktopWindow() || window == ShellWindow()) return true;
  // The desktop under Explorer: the program manager, and the "WorkerW"
  // window that later versions put behind its icons.
  char name[16] = {};
  ::GetClassNameA(window, name, sizeof name);
  // The 16-character buffer is enough to compare: a longer class name is cut to 15 characters,
  // which is still longer than either name and cannot match.
  return ::lstrcmpiA(name, "Progman") == 0 || ::lstrcmpiA(name, "WorkerW") == 0;
}

}  // namespace

bool Win32Windows::Facts(WindowRef window, WindowFacts& facts) {
  HWND w = Hwnd(window);
  RECT r{};
  // GetWindowRect doubles as the test that the window still exists; on false the caller's facts
  // are left untouched.
  if (!w || !::GetWindowRect(w, &r)) return false;
  DWORD process = 0;
  ::GetWindowThreadProcessId(w, &process);
  // If the window vanishes after the test above, process keeps its 0, which is not this program's
  // id, and the window counts as foreign.
  facts.ownProcess = process == ::GetCurrentProcessId();
  facts.desktopOrShell = IsDesktopOrShell(w);
  facts.left = r.left;
  facts.top = r.top;
  facts.right = r.right;
  facts.bottom = r.bottom;
  return true;
}

// The leading :: picks the Win32 function; without it the name would find this method instead. The
// same holds for the other methods here that share a Win32 name.
void Win32Windows::SetForegroundWindow(WindowRef window) { ::SetForegroundWindow(Hwnd(window)); }

// SetFocus to the window it is on already does nothing: the focus goes
// nowhere first, so that the window system is asked again.
void Win32Windows::RenewKeyboardFocus(WindowRef window) {
  ::SetFocus(nullptr);
  ::SetFocus(Hwnd(window));
}

uint32_t Win32Windows::WindowThread(WindowRef window) {
  return static_cast<uint32_t>(::GetWindowThreadProcessId(Hwnd(window), nullptr));
}

bool Win32Windows::AttachThreadInput(uint32_t thread, uint32_t toThread, ThreadInput how) {
  return ::AttachThreadInput(thread, toThread, how == ThreadInput::Attach ? TRUE : FALSE) != FALSE;
}

uint32_t Win32Windows::ExtendedStyle(WindowRef window) {
  return static_cast<uint32_t>(::GetWindowLongA(Hwnd(window), GWL_EXSTYLE));
}

void Win32Windows::SetExtendedStyle(WindowRef window, uint32_t style) {
  ::SetWindowLongA(Hwnd(window), GWL_EXSTYLE, static_cast<LONG>(style));
}

bool Win32Windows::SetLayeredAlpha(WindowRef window, uint8_t alpha) {
  static const SetLayeredWindowAttributesFn setAttributes = User32Function<SetLayeredWindowAttributesFn>("SetLayeredWindowAttributes");
  if (!setAttributes) return false;
  return setAttributes(Hwnd(window), 0, alpha, kLayeredAlpha) != FALSE;
}

void Win32Windows::Enable(WindowRef window, bool enabled) { ::EnableWindow(Hwnd(window), enabled ? TRUE : FALSE); }

// The cursor belongs to the window class, so the change reaches every window of that class.
// ClassCursor can fetch the old one beforehand for putting back.
void Win32Windows::SetClassCursor(WindowRef window, CursorRef cursor) {
  ::SetClassLongPtrA(Hwnd(window), GCLP_HCURSOR, static_cast<LONG_PTR>(cursor));
}

CursorRef Win32Windows::ClassCursor(WindowRef window) {
  return static_cast<CursorRef>(::GetClassLongPtrA(Hwnd(window), GCLP_HCURSOR));
}

CursorRef Win32Windows::LoadCursorFile(const std::string& path) {
  return reinterpret_cast<CursorRef>(::LoadCursorFromFileW(WideText(path).c_str()));
}

void Win32Windows::DestroyCursor(CursorRef cursor) {
  // 0 is what LoadCursorFile gives on failure, so its result can be passed here unchecked.
  if (cursor) ::DestroyCursor(reinterpret_cast<HCURSOR>(cursor));
}

}  // namespace tovrek
