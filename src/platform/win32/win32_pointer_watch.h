// The pointer and key watch: WH_MOUSE_LL and WH_KEYBOARD_LL on a thread that
// runs nothing but their message loop, so that no wait of the program's own
// thread ever holds up the mouse or the keys of the desktop.
#pragma once

#include <windows.h>

#include <atomic>

#include "platform/pointer_watch.h"

namespace tovrek {

class Win32PointerWatch : public PointerWatch {
 public:
  explicit Win32PointerWatch(HWND mainWindow) : mainWindow_(mainWindow) {}
  ~Win32PointerWatch() override;
  Win32PointerWatch(const Win32PointerWatch&) = delete;
  Win32PointerWatch& operator=(const Win32PointerWatch&) = delete;

  void SetSink(PointerWatchSink* sink) override { sink_ = sink; }
  bool Start() override;
  bool Watching() override { return watching_.load(); }
  void SetZones(const WatchZones& zones) override;

  // kPointerWatchMessage (main_window.h) reached the main window, with the
  // place the hook last saw the pointer in its lParam.
  void Deliver(LPARAM seen);

 private:
  static DWORD WINAPI ThreadMain(LPVOID self);
  static LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam);

  bool Install();
  void Uninstall();
  void Loop();
  void CheckHooks();
  void OnPointer(POINT at);
  void OnKey(DWORD virtualKey, bool up);
  int ZoneAt(POINT at) const;  // 1..8, 0 for none
  void Tell();

  HWND mainWindow_;
  PointerWatchSink* sink_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD threadId_ = 0;
  HANDLE started_ = nullptr;  // set by the thread once it tried to install

  // Written by the watch thread only.
  HHOOK mouseHook_ = nullptr;
  HHOOK keyHook_ = nullptr;
  POINT lastSeen_{};  // the pointer at the mouse hook's last call
  int lastZone_ = 0;  // the zone it was in then, by the zones of zonesSeen_
  unsigned zonesSeen_ = 0;

  std::atomic<bool> watching_{false};
  std::atomic<unsigned> modifiers_{0};  // bits of the modifier keys held, as the hook saw them
  // Left, top, right and bottom of each zone, written by the program's
  // thread and read by the hook without a lock: a zone read halfway through
  // a change is right again at the next move.
  std::atomic<int> zones_[8][4]{};
  std::atomic<unsigned> zonesVersion_{0};  // counts the changes of zones_
};

}  // namespace tovrek
