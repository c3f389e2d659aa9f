// Functions bound the first time they are called instead of when the program
// loads, so that one Tovrek.exe starts and runs on every Windows from 95 on:
// - the wide (W) functions: Windows 95, 98 and ME export most of them only as
//   stubs that fail, so there each gets a stand-in that converts its text to
//   the ANSI code page and calls the A function;
// - the few functions an older system lacks altogether (GetAncestor before
//   Windows 98, SHBindToParent and ILFree by name before Windows 2000): their
//   stand-in does the same with older calls.
//
// The calls are written as usual. The compiler calls a system function
// through its import slot (`__imp__Name@N`); for these functions the slot is
// defined here instead of by the import library, so the function is not in
// the program's import table at all. The slot first holds a binder that
// looks the function up, stores the system's own or the stand-in in the slot
// and calls it; every later call goes straight to what was stored. A slot
// given a wrong byte count leaves the function imported as before: the
// build's import check (scripts/check_imports.sh) catches that.
#pragma once

#include <windows.h>

namespace tovrek {

// Windows 95, 98 or ME (platform id 1).
bool IsWindows9x();

namespace late_import {

enum class Kind {
  Wide,   // the system's own, except on Windows 9x
  Newer,  // the system's own where it has one
};

using AnyFunction = void (*)();

// What the slot of `name` is to hold: the function `dll` exports under that
// name, or `standIn`.
AnyFunction Bind(const char* dll, const char* name, Kind kind, AnyFunction standIn);

template <typename Function>
AnyFunction Generic(Function f) {
  return reinterpret_cast<AnyFunction>(f);
}

template <typename Function>
Function As(AnyFunction f) {
  return reinterpret_cast<Function>(f);
}

}  // namespace late_import
}  // namespace tovrek

#if defined(_WIN64)
// A 64-bit Windows has every function: nothing is bound late.
#define TOVREK_LATE_IMPORT(dll, kind, result, name, bytes, params, args)
#else
// The import slot of the stdcall function `name` (its arguments take `bytes`
// bytes), its binder and the declaration of its stand-in `StandIn_<name>`,
// which the file then defines.
#define TOVREK_LATE_IMPORT(dll, kind, result, name, bytes, params, args)                            \
  static result WINAPI StandIn_##name params;                                                      \
  static result WINAPI Bind_##name params;                                                         \
  extern "C" {                                                                                     \
  result(WINAPI* Slot_##name) params __asm__("__imp__" #name "@" #bytes) = Bind_##name;            \
  }                                                                                                \
  static result WINAPI Bind_##name params {                                                        \
    using ::tovrek::late_import::Generic;                                                          \
    Slot_##name = ::tovrek::late_import::As<result(WINAPI*) params>(::tovrek::late_import::Bind(   \
        dll, #name, ::tovrek::late_import::Kind::kind, Generic(&StandIn_##name)));                 \
    return Slot_##name args;                                                                       \
  }
#endif
