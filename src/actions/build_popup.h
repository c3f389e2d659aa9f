// Building and showing the program's popup menus: the common set-up of
// every popup, the entries of folders, playlists and bars, the cascades
// filled as they open, and the placement at the bar.
#pragma once

#include <string>

#include "actions/popup_menu_state.h"

namespace tovrek {

class Tovrek;

// The common set-up of every popup (a fresh component and icon list, the
// look from the options), then the fixed entries of `kind`: the folder menu
// of CurrentItem (3), its playlist menu (4) or the header of CurrentBar (5).
// Kinds 1 and 2 get only the common part; their builders add the rest.
void BuildPopup(Tovrek& t, uint8_t kind);

// Shows the built popup at the highlighted button of the bar (or at the
// pointer for a hot-key launch) and sets ChosenEntry. A menu closed by a
// right-click leaves the highlighted entry chosen and the pointer put back.
void ShowBarPopup(Tovrek& t);

// Fills FolderFilters from the Parameters of CurrentItem: each piece
// followed by ";" is a filter.
void SplitFilters(Tovrek& t);

// Adds a folder's (or a playlist's) entries under `parent` (0 the top
// level); `path` may end with "<>" and the list index a page starts at.
void AddFolderEntries(Tovrek& t, const std::string& path, int parent);
void AddPlaylistEntries(Tovrek& t, const std::string& path, int parent);

// Appends the icon of a file to the popup's icon list: its own icon, the
// shell's, or the program's; returns its index.
int AddEntryIcon(Tovrek& t, const std::string& path, int index);

// The items of a bar as entries: `which` is the bar number (bar popup) or a
// bar cascade of the command menu.
void LeesMenu(Tovrek& t, int which);
// One bar item as an entry under `parent`.
void ZetMenuItem(Tovrek& t, int slot, int parent);

// Fills the cascade `parent` that is about to open.
void cP_InitPopupMenu(Tovrek& t, int parent);

// The command menu's bar cascades are refilled: every entry after its own
// entries goes, with the paths, slots and filled cascades behind them.
void ResetToSkeleton(Tovrek& t);

// Whether a record names a playlist: its path, without a page's "<>" mark,
// ends in ".qpl" or ".m3u" (any case) and is no folder. A folder whose
// name merely holds such a text is a folder.
bool IsPlaylistRecord(Tovrek& t, const std::string& record);

// The side of a menu entry's icon at 96 DPI, as the options ask: 32 or 16.
int MenuIconSize(const Tovrek& t);

// The path behind an entry ("" for none).
std::string RecordOf(const Tovrek& t, int entry);

// The shell's context menu of `path` at a screen point, with the caption
// of RunSlot as its extra first entry. True when that entry was chosen.
bool ShellContextMenu(Tovrek& t, const std::string& path, Point at);

// Clears the component and its icons after a popup was shown.
void ClearPopup(Tovrek& t);

}  // namespace tovrek
