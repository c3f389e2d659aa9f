/*
 * Gathers the parts of a shortcut into one ShellLink and has the shell link service write it,
 * passing that call's result straight back to the caller.
 */
#include "store/shortcut.h"

#include "core/tovrek.h"

namespace tovrek {

bool CreateShortcut(Tovrek& t, const std::string& linkFile, const std::string& target,
                    const std::string& workingFolder, const std::string& arguments, const std::string& iconFile,
                    int iconIndex, int showCommand) {
  ShellLink link;
  link.target = target;
  link.workingFolder = workingFolder;
  link.arguments = arguments;
  link.iconFile = iconFile;
  link.iconIndex = iconIndex;
  link.showCommand = showCommand;
  return t.os.shellLinks.Create(linkFile, link);
}

}  // namespace tovrek
