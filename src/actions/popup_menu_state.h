// The state of the popup menus the program shows: which popup is up, the
// component and its icons, the paths behind the entries and what was
// chosen. One record, owned by the program object.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "widgets/menu_icons.h"
#include "widgets/popup_menu.h"

namespace tovrek {

// Which popup is being built or shown.
namespace popup_kind {
inline constexpr uint8_t None = 0;
inline constexpr uint8_t CommandMenu = 1;
inline constexpr uint8_t ItemMenu = 2;
inline constexpr uint8_t Folder = 3;    // the folder menu of an item
inline constexpr uint8_t Playlist = 4;  // the playlist menu of a switching item
inline constexpr uint8_t Bar = 5;       // a bar shown as a popup menu
}  // namespace popup_kind

struct PopupState {
  uint8_t PopupKind = popup_kind::None;
  std::unique_ptr<cPopupMenu> cP;
  std::unique_ptr<MenuIconList> images;
  std::unique_ptr<PopupMenuEvents> events;  // the program's handlers of cP's events
  std::unique_ptr<Picture> background;      // the picture Popup, in the classic look
  std::map<std::string, int> kindIcons;     // icon index by file kind (extension), folders as "\\"

  // The path behind each entry, by entry number (kept in memory: a folder
  // the program may not write to must not turn every cascade into a root).
  std::map<int, std::string> records;
  std::vector<std::string> FolderFilters;    // name filters of the folder item shown
  std::vector<std::string> FilledFolders;    // cascades filled: path + " " + parent
  std::vector<std::string> FilledPlaylists;
  std::vector<std::string> lstfiles;         // the listed folder, sorted
  std::string listedFolder;                  // which folder (and filters) lstfiles holds
  std::map<int, int> EntryItem;              // entry -> the bar slot behind it
  int FixedEntryCount = 0;  // entries up to here are fixed or bar items
  int SkeletonCount = 0;    // the command menu's own entries, before any bar item
  int SkeletonIcons = 0;    // the icons in the list at that point
  std::array<int, 9> BarCascades{};  // [k] shows bar 9 - k (command menu)
  std::vector<int> TopLevelEntries;  // the command menu's top-level entries
  int ChosenEntry = 0;
  int ChosenParent = 0;
  int RightClickEntry = 0;  // the menu was closed by a right-click on this entry
  int IconCount = 0;        // entry icons added so far
  Point PointerBeforeRightClick;
};

}  // namespace tovrek
