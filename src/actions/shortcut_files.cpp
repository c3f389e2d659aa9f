#include "actions/shortcut_files.h"

namespace tovrek {

// Shortcuts are not read yet: none can be read, and no slot changes.
bool ReadShortcut(Tovrek& t, const std::string& path, ShellLink& link) {
  (void)t;
  (void)path;
  link = ShellLink{};
  return false;
}

void ItemFromShortcut(Tovrek& t, const std::string& path, int slot, std::string& text) {
  (void)t;
  (void)path;
  if (slot < 0) text.clear();
}

}  // namespace tovrek
