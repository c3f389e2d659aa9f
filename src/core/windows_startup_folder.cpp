#include "core/windows_startup_folder.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

const std::string& WindowsStartupFolder(Tovrek& t) {
  // Never empty once asked: a folder the system cannot name is "\".
  if (t.core.StartupFolder.empty()) t.core.StartupFolder = Trim(CutAtNul(t.os.system.StartupFolder())) + "\\";
  return t.core.StartupFolder;
}

}  // namespace tovrek
