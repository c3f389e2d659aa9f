#pragma once

namespace tovrek {

class Tovrek;

// What the folder menu of an item leaves for the launcher.
enum class FolderMenuOutcome {
  Done,           // nothing chosen, or the choice was handled by the menu
  LaunchCurrent,  // launch CurrentItem: the folder item itself, or RunSlot
};

// Builds and shows CurrentItem's folder as a popup menu and acts on the
// entry chosen there.
FolderMenuOutcome ShowFolderMenu(Tovrek& t);

}  // namespace tovrek
