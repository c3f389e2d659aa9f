// Shell shortcut files through IShellLinkA and IPersistFile. COM must be
// initialised on the thread (the program's OLE session does that).
#pragma once

#include <windows.h>

#include "platform/shell_links.h"

namespace tovrek {

class Win32ShellLinks : public ShellLinks {
 public:
  // `owner` parents any window the shell shows while it resolves a link.
  explicit Win32ShellLinks(HWND owner) : owner_(owner) {}
  Win32ShellLinks(const Win32ShellLinks&) = delete;
  Win32ShellLinks& operator=(const Win32ShellLinks&) = delete;

  bool Create(const std::string& linkFile, const ShellLink& link) override;
  bool Read(const std::string& linkFile, ShellLink& link) override;

 private:
  HWND owner_;
};

}  // namespace tovrek
