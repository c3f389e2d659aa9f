#include "platform/win32/win32_pointer_watch.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win32/main_window.h"

namespace tovrek {

namespace {

// The one watch of the process: a hook procedure gets no context of its own.
std::atomic<Win32PointerWatch*> theWatch{nullptr};

constexpr UINT kCheckInterval = 2000;  // ms between looks for a dropped hook
constexpr SIZE_T kStackSize = 64 * 1024;

// The modifier keys, and the bit each has in the hook's state.
constexpr struct {
  DWORD key;
  int asyncKey;
  unsigned bit;
} kModifierKeys[] = {
    {VK_LSHIFT, VK_LSHIFT, 1u << 0},   {VK_RSHIFT, VK_RSHIFT, 1u << 1}, {VK_LCONTROL, VK_LCONTROL, 1u << 2},
    {VK_RCONTROL, VK_RCONTROL, 1u << 3}, {VK_LMENU, VK_LMENU, 1u << 4},  {VK_RMENU, VK_RMENU, 1u << 5},
    {VK_LWIN, VK_LWIN, 1u << 6},       {VK_RWIN, VK_RWIN, 1u << 7},
};

unsigned ModifierBit(DWORD virtualKey) {
  // A hook may see the side-less codes too.
  if (virtualKey == VK_SHIFT) virtualKey = VK_LSHIFT;
  if (virtualKey == VK_CONTROL) virtualKey = VK_LCONTROL;
  if (virtualKey == VK_MENU) virtualKey = VK_LMENU;
  for (const auto& m : kModifierKeys)
    if (m.key == virtualKey) return m.bit;
  return 0;
}

unsigned ModifiersHeldNow() {
  unsigned held = 0;
  for (const auto& m : kModifierKeys)
    if (::GetAsyncKeyState(m.asyncKey) < 0) held |= m.bit;
  return held;
}

// A switch for the tests: the hooks are refused, as on a system without them.
bool HooksRefused() {
  const char* value = std::getenv("TOVREK_NO_HOOKS");
  return value != nullptr && value[0] == '1';
}

}  // namespace

Win32PointerWatch::~Win32PointerWatch() {
  if (thread_) {
    ::PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    ::WaitForSingleObject(thread_, 5000);
    ::CloseHandle(thread_);
  }
  if (started_) ::CloseHandle(started_);
  theWatch.store(nullptr);
}

bool Win32PointerWatch::Start() {
  if (thread_ || HooksRefused()) return watching_.load();
  Win32PointerWatch* none = nullptr;
  if (!theWatch.compare_exchange_strong(none, this)) return false;
  started_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!started_) return false;
  // The thread runs a message loop and two short procedures: a small stack.
  thread_ = ::CreateThread(nullptr, kStackSize, ThreadMain, this, STACK_SIZE_PARAM_IS_A_RESERVATION, &threadId_);
  if (!thread_) return false;
  ::WaitForSingleObject(started_, 5000);
  return watching_.load();
}

void Win32PointerWatch::SetZones(const WatchZones& zones) {
  for (size_t i = 0; i < zones.size(); ++i) {
    zones_[i][0].store(zones[i].left, std::memory_order_relaxed);
    zones_[i][1].store(zones[i].top, std::memory_order_relaxed);
    zones_[i][2].store(zones[i].right, std::memory_order_relaxed);
    zones_[i][3].store(zones[i].bottom, std::memory_order_relaxed);
  }
  zonesVersion_.fetch_add(1, std::memory_order_release);
}

void Win32PointerWatch::Deliver(LPARAM seen) {
  const Point at{static_cast<short>(LOWORD(seen)), static_cast<short>(HIWORD(seen))};
  if (sink_) sink_->OnPointerWatch(at);
}

DWORD WINAPI Win32PointerWatch::ThreadMain(LPVOID self) {
  auto* watch = static_cast<Win32PointerWatch*>(self);
  // The thread's message queue exists before anyone posts to it.
  MSG msg;
  ::PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  watch->watching_.store(watch->Install());
  ::SetEvent(watch->started_);
  if (watch->watching_.load()) watch->Loop();
  watch->Uninstall();
  return 0;
}

bool Win32PointerWatch::Install() {
  HINSTANCE module = ::GetModuleHandleA(nullptr);
  if (!mouseHook_) mouseHook_ = ::SetWindowsHookExA(WH_MOUSE_LL, MouseHook, module, 0);
  if (!keyHook_) keyHook_ = ::SetWindowsHookExA(WH_KEYBOARD_LL, KeyHook, module, 0);
  ::GetCursorPos(&lastSeen_);
  modifiers_.store(ModifiersHeldNow());
  return mouseHook_ != nullptr && keyHook_ != nullptr;
}

void Win32PointerWatch::Uninstall() {
  if (mouseHook_) ::UnhookWindowsHookEx(mouseHook_);
  if (keyHook_) ::UnhookWindowsHookEx(keyHook_);
  mouseHook_ = keyHook_ = nullptr;
}

// The hooks are called from inside GetMessage; the timer is the look for a
// hook that Windows dropped.
void Win32PointerWatch::Loop() {
  const UINT_PTR check = ::SetTimer(nullptr, 0, kCheckInterval, nullptr);
  MSG msg;
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr && msg.wParam == check) CheckHooks();
  }
  ::KillTimer(nullptr, check);
}

// Windows removes a low-level hook that answers too slowly, without a word.
// A pointer that moved where the mouse hook did not see it go, or modifier
// keys held otherwise than the key hook saw them, mean a hook was lost: both
// are installed again and the program is told, since what the hooks missed
// may have been a reason to wake.
void Win32PointerWatch::CheckHooks() {
  POINT now{};
  ::GetCursorPos(&now);
  const bool pointerLost = now.x != lastSeen_.x || now.y != lastSeen_.y;
  const bool keysLost = ModifiersHeldNow() != modifiers_.load();
  if (!pointerLost && !keysLost) return;
  Uninstall();
  const bool installed = Install();
  if (!installed) Uninstall();
  watching_.store(installed);
  Tell();
}

namespace {

// The point held inside the screens (all monitors; the one screen where the
// system knows no virtual screen, before Windows 98 and 2000).
POINT OnScreen(POINT at) {
  int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN), top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width <= 0 || height <= 0) {
    left = top = 0;
    width = ::GetSystemMetrics(SM_CXSCREEN);
    height = ::GetSystemMetrics(SM_CYSCREEN);
  }
  if (width <= 0 || height <= 0) return at;
  at.x = std::clamp<LONG>(at.x, left, left + width - 1);
  at.y = std::clamp<LONG>(at.y, top, top + height - 1);
  return at;
}

}  // namespace

// A message only when the pointer crosses a zone's edge: moving within a
// zone or outside all of them costs the hook a few comparisons. The zone
// the pointer was in is forgotten when the zones change: by the new ones it
// may be in another, and the next move tells the program.
//
// The hook sees where the mouse asks to go, which may lie past the screen's
// edge (pushing against it); Windows then holds the pointer at the edge, so
// the point is held there too, inside the zones it would otherwise miss.
void Win32PointerWatch::OnPointer(POINT at) {
  at = OnScreen(at);
  lastSeen_ = at;
  const unsigned version = zonesVersion_.load(std::memory_order_acquire);
  if (version != zonesSeen_) {
    zonesSeen_ = version;
    lastZone_ = -1;
  }
  const int zone = ZoneAt(at);
  if (zone == lastZone_) return;
  lastZone_ = zone;
  Tell();
}

void Win32PointerWatch::OnKey(DWORD virtualKey, bool up) {
  const unsigned bit = ModifierBit(virtualKey);
  if (bit == 0) return;
  const unsigned before = modifiers_.load();
  const unsigned after = up ? before & ~bit : before | bit;
  if (after == before) return;  // a key's repeat
  modifiers_.store(after);
  Tell();
}

int Win32PointerWatch::ZoneAt(POINT at) const {
  for (int i = 0; i < 8; ++i) {
    const auto& z = zones_[i];
    if (at.x >= z[0].load(std::memory_order_relaxed) && at.y >= z[1].load(std::memory_order_relaxed) &&
        at.x < z[2].load(std::memory_order_relaxed) && at.y < z[3].load(std::memory_order_relaxed))
      return i + 1;
  }
  return 0;
}

void Win32PointerWatch::Tell() {
  const LPARAM seen = MAKELPARAM(static_cast<WORD>(lastSeen_.x), static_cast<WORD>(lastSeen_.y));
  ::PostMessageA(mainWindow_, kPointerWatchMessage, 0, seen);
}

LRESULT CALLBACK Win32PointerWatch::MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  Win32PointerWatch* watch = theWatch.load();
  if (code == HC_ACTION && watch)
    watch->OnPointer(reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->pt);
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Win32PointerWatch::KeyHook(int code, WPARAM wParam, LPARAM lParam) {
  Win32PointerWatch* watch = theWatch.load();
  if (code == HC_ACTION && watch) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    watch->OnKey(key->vkCode, (key->flags & LLKHF_UP) != 0);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace tovrek
