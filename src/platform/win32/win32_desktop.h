// The desktop icons window.
#pragma once

#include "platform/desktop.h"

namespace tovrek {

class Win32Desktop : public Desktop {
 public:
  Win32Desktop() = default;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  bool ShowIcons(DesktopIcons state) override;
};

}  // namespace tovrek
