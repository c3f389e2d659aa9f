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

}  // namespace tovrek
