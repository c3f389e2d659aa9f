/*
 * Opens the shell's sheet, then notes it in the bar and restart state.
 */
#include "actions/properties.h"

#include "core/tovrek.h"

namespace tovrek {

void ShowProperties(Tovrek& t, const std::string& path, WindowRef owner) {
  t.os.shell.ShowProperties(path, owner);
  t.bar.DialogUsed = dialog_used::ShellWindow;
  t.core.RestartStamp = 0;
}

}  // namespace tovrek
