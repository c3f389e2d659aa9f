// The icon resource of each tray picture: the program's icon, then the
// five pictures of set A and the five of set B.
#pragma once

#include "platform/shell.h"
#include "platform/win32/resource_ids.h"

namespace tovrek {

inline int TrayResourceOf(TrayImage image) {
  const int n = static_cast<int>(image);
  if (n == 0) return IDI_TOVREK;
  return n <= 5 ? IDI_TRAY_A1 + n - 1 : IDI_TRAY_B1 + n - 6;
}

}  // namespace tovrek
