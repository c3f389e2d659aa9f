#include "platform/win32/common_controls.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/win32/lazy_library.h"

namespace tovrek {

// The version 6 classes when the manifest asks for them (the library is
// found through the program's activation context), with a fallback for old
// comctl32 versions that refuse the newer class flags.
void EnsureCommonControls() {
  static bool done = false;
  if (done) return;
  done = true;
  static LazyLibrary comctl32("comctl32.dll");
  const auto initializeEx = comctl32.Get<decltype(&::InitCommonControlsEx)>("InitCommonControlsEx");
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES;
  if (initializeEx && initializeEx(&controls)) return;
  controls.dwICC = ICC_WIN95_CLASSES;
  if (initializeEx && initializeEx(&controls)) return;
  const auto initialize = comctl32.Get<decltype(&::InitCommonControls)>("InitCommonControls");
  if (initialize) initialize();
}

}  // namespace tovrek
