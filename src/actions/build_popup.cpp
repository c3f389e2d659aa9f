/*
 * Sets up the popup menu held in t.popup, together with the tables that go with it: the records
 * behind entry numbers, the icon list and the entry counts. BuildPopup empties the tables, makes a
 * fresh component and adds the opening entries of the kind asked for; for the command menu,
 * FillComponent adds the skeleton afterwards. ResetToSkeleton cuts the tables back to that
 * skeleton, and ClearPopup drops the icons once a menu was shown. Entry numbers tie the tables to
 * the component, so the two have to change together.
 */
#include "actions/build_popup.h"

#include <iterator>

#include "actions/popup_events.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/picture_files.h"

namespace tovrek {

int MenuIconSize(const Tovrek& t) { return t.options.Menus0 == 32 ? 32 : 16; }

namespace {

// A fresh component and icon list with the look of the options.
void FreshComponent(Tovrek& t) {
  PopupState& p = t.popup;
  if (p.cP) p.cP->Clear();
  p.cP = std::make_unique<cPopupMenu>(t.os.menus, t.os.input, t.os.clock);
  // The old component, which was pointed at the old list, is already gone when that list is
  // replaced here.
  p.images = std::make_unique<MenuIconList>(MenuIconSize(t));
  p.background.reset();
  if (!t.options.Popup.empty() && t.options.Menus1 == 0) p.background = LoadPictureFile(t, t.options.Popup);
  // First into the new list, so it gets index 0, the one TickIconIndex names below.
  p.images->AddShared(t.os.graphics.ProgramIcon());
  p.IconCount = 0;
  // These are indexes into the list just replaced.
  p.kindIcons.clear();
  if (!p.events) p.events = MakePopupEvents(t);
  cPopupMenu& cP = *p.cP;
  cP.BackgroundPicture = p.background.get();
  cP.ImageList = p.images.get();
  cP.hWndOwner = t.os.barWindows.Ref(BarWindow::FrmTovrek);
  cP.GradientHighlight = t.options.Menus1 != 0;
  cP.TickIconIndex = 0;
  cP.events = p.events.get();
  cP.look.iconSize = MenuIconSize(t);
  cP.look.KolomBreedte = t.options.KolomBreedte;
  cP.look.flat = t.options.Menus1 != 0;
  cP.look.systemColours = t.options.SystemMenuColours == 1;
  cP.look.dpi = t.geometry.Dpi;  // the menus open from the bars, at their DPI
  t.os.menus.SetDrawingDpi(t.geometry.Dpi);
  cP.twipsPerPixel = t.core.TwipsPerPixel;
  cP.screenSize = ScreenSize(t);
  cP.screenOrigin = ScreenOrigin(t);
  cP.Clear();
}

// Entry 1 (bold, the default) and a separator under it.
void TopEntry(Tovrek& t, const std::string& caption) {
  cPopupMenu& cP = *t.popup.cP;
  const int top = cP.AddItem(caption);
  cP.SetDefault(top, true);
  cP.AddItem("-");
}

}  // namespace

void BuildPopup(Tovrek& t, uint8_t kind) {
  PopupState& p = t.popup;
  p.records.clear();
  t.bar.DwellStart = 0;
  p.TopLevelEntries.clear();
  FreshComponent(t);
  p.EntryItem.clear();
  p.FixedEntryCount = 0;
  p.SkeletonCount = 0;
  p.SkeletonIcons = 0;
  p.ChosenEntry = p.ChosenParent = p.RightClickEntry = 0;
  // Cascades of an earlier popup are not this one's.
  p.FilledFolders.clear();
  p.FilledPlaylists.clear();
  p.listedFolder.clear();
  p.FolderFilters.clear();
  p.PopupKind = kind;
  const Item& item = t.items[t.CurrentItem];
  switch (kind) {
    case popup_kind::Folder:
      TopEntry(t, item.Tooltip);
      // TopEntry has just made entry 1, so the title stands for the folder itself; with its
      // separator FixedEntryCount becomes 2.
      p.records[1] = item.Programma;
      p.FixedEntryCount = p.cP->Count();
      SplitFilters(t);  // the item's own filters hold in its own menu
      AddFolderEntries(t, item.Programma, 0);
      break;
    case popup_kind::Playlist:
      TopEntry(t, item.Tooltip);
      p.records[1] = item.Programma;
      p.FixedEntryCount = p.cP->Count();
      AddPlaylistEntries(t, item.Geluid, 0);
      break;
    case popup_kind::Bar: {
      // A CurrentBar outside 1 to 8 takes the name in slot 0.
      const int bar = t.CurrentBar >= 1 && t.CurrentBar <= 8 ? t.CurrentBar : 0;
      const int header = p.cP->AddItem(t.options.BarName[static_cast<size_t>(bar)]);
      p.cP->SetHeader(header, true);
      p.cP->AddItem("-");
      p.FixedEntryCount = p.cP->Count();
      break;
    }
    default:
      break;
  }
}

// A piece counts only when a ";" ends it, so "*.EXE;*.txt;rest" gives "*.exe" and "*.txt" and
// drops "rest".
void SplitFilters(Tovrek& t) {
  std::vector<std::string>& filters = t.popup.FolderFilters;
  filters.clear();
  const std::string& text = t.items[t.CurrentItem].Parameters;
  size_t start = 0;
  while (start < text.size()) {
    const size_t semi = text.find(';', start + 1);
    if (semi == std::string::npos) break;
    filters.push_back(Lower(text.substr(start, semi - start)));
    start = semi + 1;
  }
}

std::string RecordOf(const Tovrek& t, int entry) {
  const auto found = t.popup.records.find(entry);
  return found == t.popup.records.end() ? std::string() : found->second;
}

void ResetToSkeleton(Tovrek& t) {
  PopupState& p = t.popup;
  const int keep = p.SkeletonCount;
  p.FixedEntryCount = keep;
  // upper_bound finds the first number past `keep`: with a skeleton of 150 entries, record 150
  // stays and 151 and up go.
  p.records.erase(p.records.upper_bound(keep), p.records.end());
  p.EntryItem.erase(p.EntryItem.upper_bound(keep), p.EntryItem.end());
  p.FilledFolders.clear();
  p.FilledPlaylists.clear();
  // The icons of the entries that went go with them, so that a menu kept
  // open through many refills holds only what it shows.
  if (p.images) p.images->Truncate(p.SkeletonIcons);
  // An index that Truncate removed must not be handed out again. With SkeletonIcons at 1, index 0
  // stays and 1 and up go. erase returns the next element, hence no step in the loop head.
  for (auto kind = p.kindIcons.begin(); kind != p.kindIcons.end();)
    kind = kind->second >= p.SkeletonIcons ? p.kindIcons.erase(kind) : std::next(kind);
}

// The component itself stays until the next FreshComponent, so its ImageList is set to null rather
// than left pointing at the freed list.
void ClearPopup(Tovrek& t) {
  PopupState& p = t.popup;
  if (p.cP) p.cP->Clear();
  p.images.reset();
  if (p.cP) p.cP->ImageList = nullptr;
}

}  // namespace tovrek
