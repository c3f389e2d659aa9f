#include "actions/launch_support.h"

#include "core/paths.h"
#include "core/tovrek.h"

namespace tovrek {

// A device (CON, COM1) answers as if it were a file: it is none.
bool IsExistingFile(Tovrek& t, const std::string& path) {
  return !path.empty() && !PathHasReservedName(path) && t.os.files.Exists(path) && !t.os.files.IsFolder(path);
}

bool CanEnterFolder(Tovrek& t, const std::string& path) {
  if (path.empty() || PathHasReservedName(path) || !t.os.files.SetCurrentFolder(path)) return false;
  t.os.files.SetCurrentFolder(t.core.AppFolder);
  return true;
}

}  // namespace tovrek
