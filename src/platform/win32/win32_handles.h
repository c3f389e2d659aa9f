// Small owners for Win32 handles. Each closes its handle exactly once;
// copies are deleted so that no two owners ever close the same handle.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>

namespace tovrek {

// One owner, parameterised by how a handle is told valid and closed.
template <typename Traits>
class UniqueResource {
 public:
  using Handle = typename Traits::Handle;

  UniqueResource() = default;
  explicit UniqueResource(Handle h) : h_(h) {}
  ~UniqueResource() { Reset(); }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  UniqueResource(UniqueResource&& other) noexcept : h_(other.Release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle Get() const { return h_; }
  bool Valid() const { return Traits::Valid(h_); }
  explicit operator bool() const { return Valid(); }
  Handle Release() {
    Handle h = h_;
    h_ = Traits::Invalid();
    return h;
  }
  void Reset(Handle h = Traits::Invalid()) {
    if (Valid()) Traits::Close(h_);
    h_ = h;
  }

 private:
  Handle h_ = Traits::Invalid();
};

// Handles whose "none" is null, closed by one function.
template <typename H, auto CloseFunction>
struct NullHandleTraits {
  using Handle = H;
  static Handle Invalid() { return nullptr; }
  static bool Valid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { CloseFunction(h); }
};

// Kernel handles: some calls fail with NULL (CreateMutex), others with
// INVALID_HANDLE_VALUE (CreateFile, FindFirstFile); both mean no handle.
template <auto CloseFunction>
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static bool Valid(Handle h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { CloseFunction(h); }
};

using UniqueHandle = UniqueResource<KernelHandleTraits<::CloseHandle>>;
using UniqueFile = UniqueHandle;
using UniqueFind = UniqueResource<KernelHandleTraits<::FindClose>>;
using UniqueGdiObject = UniqueResource<NullHandleTraits<HGDIOBJ, ::DeleteObject>>;
using UniqueIcon = UniqueResource<NullHandleTraits<HICON, ::DestroyIcon>>;
using UniqueCursor = UniqueResource<NullHandleTraits<HCURSOR, ::DestroyCursor>>;
using UniqueMenu = UniqueResource<NullHandleTraits<HMENU, ::DestroyMenu>>;
using UniqueRegKey = UniqueResource<NullHandleTraits<HKEY, ::RegCloseKey>>;
using UniqueLibrary = UniqueResource<NullHandleTraits<HMODULE, ::FreeLibrary>>;
// An item id list the shell hands out (freed by the shell's own allocator,
// which needs no OLE).
inline void FreeItemIdList(ITEMIDLIST* list) { ::ILFree(list); }
using UniqueItemIdList = UniqueResource<NullHandleTraits<ITEMIDLIST*, FreeItemIdList>>;

// A window of this thread; one that is already gone is left alone.
struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static bool Valid(Handle h) { return h != nullptr; }
  static void Close(Handle h) {
    if (::IsWindow(h)) ::DestroyWindow(h);
  }
};
using UniqueWindow = UniqueResource<WindowTraits>;

// The device context of a window (or of the screen, for a null window).
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
  ~WindowDC() {
    if (dc_) ::ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A COM interface pointer, released once.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For the out-parameter of a call that hands over a reference.
  T** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

// A named mutex held for the life of the owner. Whether another process
// held it first is known from the moment it is created.
class NamedMutex {
 public:
  NamedMutex() = default;
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // Creates or opens the mutex; true when it existed already. A leftover
  // error code is cleared first, as a successful call need not reset it.
  bool Create(const char* name) {
    ::SetLastError(ERROR_SUCCESS);
    handle_.Reset(::CreateMutexA(nullptr, FALSE, name));
    return handle_.Valid() && ::GetLastError() == ERROR_ALREADY_EXISTS;
  }
  bool Held() const { return handle_.Valid(); }

 private:
  UniqueHandle handle_;
};

}  // namespace tovrek
