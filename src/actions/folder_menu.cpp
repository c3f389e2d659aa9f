#include "actions/folder_menu.h"

namespace tovrek {

// Until folder menus are built, a folder item opens in the file manager,
// as choosing the menu's top entry does.
FolderMenuOutcome ShowFolderMenu(Tovrek& t) {
  (void)t;
  return FolderMenuOutcome::LaunchCurrent;
}

}  // namespace tovrek
