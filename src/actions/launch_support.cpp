/*
 * Path checks for the launcher: an empty path fails before the file system is asked, and a
 * successful CanEnterFolder goes back to AppFolder.
 */
#include "actions/launch_support.h"

#include "core/tovrek.h"

namespace tovrek {

bool IsExistingFile(Tovrek& t, const std::string& path) {
  return !path.empty() && t.os.files.Exists(path) && !t.os.files.IsFolder(path);
}

bool CanEnterFolder(Tovrek& t, const std::string& path) {
  if (path.empty() || !t.os.files.SetCurrentFolder(path)) return false;
  t.os.files.SetCurrentFolder(t.core.AppFolder);
  return true;
}

}  // namespace tovrek
