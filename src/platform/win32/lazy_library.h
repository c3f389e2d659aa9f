// A system library that only some actions need, loaded when one of them
// first asks for a function of it instead of at start: a library the
// program imports is mapped, with everything it pulls in, for the whole
// life of the process.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace tovrek {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* name) : name_(name) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // The function `name` of the library, loaded on the first call; null
  // when the library or the function is not there (the caller skips its
  // step, as after any failed call).
  template <typename Function>
  Function Get(const char* name) {
    if (!tried_) {
      tried_ = true;
      module_.Reset(::LoadLibraryA(name_));
    }
    if (!module_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module_.Get(), name)));
  }

 private:
  using UniqueModule = UniqueResource<NullHandleTraits<HMODULE, ::FreeLibrary>>;
  const char* name_;
  bool tried_ = false;
  UniqueModule module_;
};

// A function of user32, which every window program has loaded: null where
// this Windows has none of that name (a call newer than the system).
template <typename Function>
Function User32Function(const char* name) {
  const HMODULE user32 = ::GetModuleHandleA("user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user32, name))) : nullptr;
}

}  // namespace tovrek
