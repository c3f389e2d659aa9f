#include "actions/properties.h"

#include "core/paths.h"
#include "core/tovrek.h"

namespace tovrek {

// A device has no properties sheet; the shell would open the device itself.
void ShowProperties(Tovrek& t, const std::string& path, WindowRef owner) {
  if (PathHasReservedName(path)) return;
  t.os.shell.ShowProperties(path, owner);
  t.bar.DialogUsed = dialog_used::ShellWindow;
  t.core.RestartStamp = 0;
}

}  // namespace tovrek
