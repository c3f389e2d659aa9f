#include "actions/popup_events.h"

#include "actions/build_popup.h"
#include "actions/command_menu_cascades.h"
#include "actions/item_menu.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

class ProgramPopupEvents : public PopupMenuEvents {
 public:
  explicit ProgramPopupEvents(Tovrek& t) : t_(t) {}
  void InitPopupMenu(int parent) override { cP_InitPopupMenu(t_, parent); }
  bool RightClickCloses(int item) override { return RightClickAllowed(t_, item); }
  // Only noted here; ListEntry reads it later to offer the shell's context menu instead of
  // launching.
  void RightClicked(int item) override { t_.popup.RightClickEntry = item; }

 private:
  Tovrek& t_;
};

// A folder or playlist entry of a bar item's cascade, or of a folder page.
void InitListCascade(Tovrek& t, int parent) {
  PopupState& p = t.popup;
  const std::string path = RecordOf(t, parent);
  p.ChosenParent = parent;
  if (IsPlaylistRecord(t, path)) {
    t.items.ClearItem(t.items.RunSlot());
    t.items[t.items.RunSlot()].Tooltip = p.cP->Caption(parent);
    AddPlaylistEntries(t, path, parent);
  } else {
    AddFolderEntries(t, path, parent);
  }
}

// A bar item's own cascade: its playlist, or its folder.
void InitItemCascade(Tovrek& t, int parent) {
  PopupState& p = t.popup;
  const auto found = p.EntryItem.find(parent);
  if (found == p.EntryItem.end() || !t.items.IsValidSlot(found->second)) return;
  const int slot = found->second;
  const Item& item = t.items[slot];
  if (item.Gebruiker == 1 && IsPlaylistRecord(t, item.Geluid)) {
    p.records[parent] = item.Geluid;
    p.ChosenParent = parent;
    const int run = t.items.RunSlot();
    t.items.ClearItem(run);
    t.items[run].Tooltip = item.Tooltip;
    AddPlaylistEntries(t, item.Geluid, parent);
    return;
  }
  t.CurrentItem = slot;
  SplitFilters(t);
  p.records[parent] = t.items[slot].Programma;
  AddFolderEntries(t, t.items[slot].Programma, parent);
}

void InitBarPopupCascade(Tovrek& t, int parent) {
  // With FixedEntryCount at 12, parent 13 opens from its record and parent 12 from its bar item.
  if (parent > t.popup.FixedEntryCount)
    InitListCascade(t, parent);
  else
    InitItemCascade(t, parent);
}

bool IsBarCascade(const Tovrek& t, int parent) {
  // A 0 in BarCascades marks an unused place, so parent 0 must not match one.
  for (int k = 1; k <= 8; ++k)
    if (t.popup.BarCascades[static_cast<size_t>(k)] == parent && parent != 0) return true;
  return false;
}

// The bar cascades of the command menu are filled afresh each time one opens.
void RefillBarCascade(Tovrek& t, int parent) {
  PopupState& p = t.popup;
  // All eight cascades are emptied, whichever one is opening, before the reset and the refill.
  for (int k = 1; k <= 8; ++k) {
    const int cascade = p.BarCascades[static_cast<size_t>(k)];
    if (cascade != 0) p.cP->ClearSubMenusOfItem(cascade, 2);
  }
  ResetToSkeleton(t);
  LeesMenu(t, parent);
}

// A cascade of an item's folder menu: a subfolder, or one of the program's
// own playlists (a later page of either carries "<>" and its start).
void InitFolderMenuCascade(Tovrek& t, int parent) {
  PopupState& p = t.popup;
  const std::string path = RecordOf(t, parent);
  p.ChosenParent = parent;
  const size_t page = path.find("<>");
  if (!IsPlaylistRecord(t, path) || !EndsWithNoCase(path.substr(0, page), ".qpl"))
    return AddFolderEntries(t, path, parent);
  if (page == std::string::npos) {
    t.items.ClearItem(t.items.RunSlot());
    t.items[t.items.RunSlot()].Tooltip = p.cP->Caption(parent);
  }
  AddPlaylistEntries(t, path, parent);
}

}  // namespace

std::unique_ptr<PopupMenuEvents> MakePopupEvents(Tovrek& t) { return std::make_unique<ProgramPopupEvents>(t); }

void cP_InitPopupMenu(Tovrek& t, int parent) {
  PopupState& p = t.popup;
  if (!p.cP) return;
  switch (p.PopupKind) {
    case popup_kind::CommandMenu:
      if (InitCommandMenuCascade(t, parent)) return;
      if (IsBarCascade(t, parent)) return RefillBarCascade(t, parent);
      return InitBarPopupCascade(t, parent);
    case popup_kind::Bar: return InitBarPopupCascade(t, parent);
    case popup_kind::ItemMenu: return InitItemMenuCascade(t, parent);
    case popup_kind::Folder: return InitFolderMenuCascade(t, parent);
    case popup_kind::Playlist:
      p.ChosenParent = parent;
      return AddPlaylistEntries(t, RecordOf(t, parent), parent);
    default: return;
  }
}

bool RightClickAllowed(Tovrek& t, int entry) {
  const PopupState& p = t.popup;
  if (p.PopupKind == popup_kind::ItemMenu || p.PopupKind == popup_kind::Playlist) return false;
  if (!p.cP) return false;
  // A track of a playlist cascade has no file of its own to offer.
  const int parent = p.cP->ItemParentIndex(entry);
  if (parent > 0) {
    if (IsPlaylistRecord(t, RecordOf(t, parent))) return false;
  }
  if (p.PopupKind != popup_kind::CommandMenu && p.PopupKind != popup_kind::Bar) return true;
  return entry > p.FixedEntryCount;
}

}  // namespace tovrek
