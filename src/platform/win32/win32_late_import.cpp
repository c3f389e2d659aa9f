#include "platform/win32/win32_late_import.h"

namespace tovrek {

// Asked each time, not kept in a guarded static: the guard itself may bind a
// function (the runtime's CreateSemaphoreW) and land here again.
bool IsWindows9x() { return (::GetVersion() & 0x80000000u) != 0; }

namespace late_import {

// Two threads binding the same function at once store the same value.
AnyFunction Bind(const char* dll, const char* name, Kind kind, AnyFunction standIn) {
  if (kind == Kind::Wide && IsWindows9x()) return standIn;
  HMODULE module = ::GetModuleHandleA(dll);
  if (!module) module = ::LoadLibraryA(dll);  // stays loaded: the slot keeps pointing into it
  const FARPROC found = module ? ::GetProcAddress(module, name) : nullptr;
  return found ? Generic(found) : standIn;
}

}  // namespace late_import
}  // namespace tovrek
