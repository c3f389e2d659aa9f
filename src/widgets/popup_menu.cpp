/*
 * Keeps a popup menu in two forms: a list of entries numbered from 1, and native menus that know
 * the entries by id. Adding an entry gives it an id and appends a native item to the root or to
 * its parent's popup. Track runs the native menu with this object as its handler; the message
 * methods turn ids and handles back into entries and pass events to the owner. byId_ links the two
 * forms and must be rebuilt when entries change place. Parents stand before their children in the
 * list, which clearing relies on.
 */
#include "widgets/popup_menu.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/text_helpers.h"
#include "core/utf8.h"

namespace tovrek {

namespace {

// How many fresh popup handles are tried before an entry goes without a
// native item.
constexpr int kPopupTries = 100;
// The pause after the synthetic click that closes a right-clicked menu.
constexpr int kRightClickPause = 300;

}  // namespace

// The whole UTF-8 sequence of a character outside ASCII, so that "&Ü" and
// "&Ö" are told apart.
std::string AcceleratorOf(const std::string& caption) {
  // Only the first "&" counts: "&Open" gives "O", while a caption without "&" or with it as the
  // last character gives an empty string.
  const size_t amp = caption.find('&');
  if (amp == std::string::npos || amp + 1 >= caption.size()) return {};
  const size_t length = Utf8SequenceLength(caption, amp + 1);
  // A sequence length of 0 falls back to a single byte, so the result is not empty once a
  // character follows the "&".
  return Upper(caption.substr(amp + 1, length > 0 ? length : 1));
}

cPopupMenu::cPopupMenu(Menus& menus, Input& input, Clock& clock) : menus_(menus), input_(input), clock_(clock) {}

cPopupMenu::~cPopupMenu() { Clear(); }

MenuRef cPopupMenu::FreshPopup() {
  for (int tries = 0; tries < kPopupTries; ++tries) {
    const MenuRef popup = menus_.CreatePopup();
    if (popup == 0) continue;
    // A handle that is already listed is not given out again, so two parents cannot end up sharing
    // one popup.
    if (std::find(popups_.begin(), popups_.end(), popup) == popups_.end()) {
      popups_.push_back(popup);
      return popup;
    }
  }
  return 0;
}

// The native item: in the root, or in the parent's popup, which the first
// child creates (turning the parent into a cascade that keeps its data).
bool cPopupMenu::MakeNativeItem(PopupEntry& entry, int parent) {
  MenuRef into = 0;
  if (parent == 0) {
    // The root is made with the first top-level entry. Until then root_ stays 0 after a Clear, and
    // Track refuses to show it.
    if (root_ == 0) root_ = FreshPopup();
    into = root_;
  } else {
    PopupEntry* p = At(parent);
    if (p == nullptr) return false;
    if (p->subMenu == 0) {
      // A parent without a native item of its own has nothing to turn into a cascade, so its
      // children get none either.
      if (p->menu == 0) return false;
      const MenuRef sub = FreshPopup();
      if (sub == 0) return false;
      // When this fails, the new popup belongs to no entry but stays in popups_, so Clear destroys
      // it on its own.
      if (!menus_.MakeCascade(p->menu, p->position, p->id, sub, p->Enabled)) return false;
      p->subMenu = sub;
    }
    into = p->subMenu;
  }
  if (into == 0) return false;
  // The count before the append is the zero-based position of the new item: with 3 items present
  // it lands at position 3.
  const int position = menus_.ItemCount(into);
  const bool separator = entry.Separator;
  if (!menus_.Append(into, entry.id, entry.Enabled && !separator, separator)) return false;
  entry.menu = into;
  entry.position = position;
  return true;
}

int cPopupMenu::AddItem(const std::string& sCaption, const std::string& sHelptext, int32_t lItemData,
                        int lParentIndex, int lIconIndex, bool bChecked, bool bEnabled, const std::string& sKey) {
  PopupEntry e;
  e.Caption = sCaption;
  // A caption of exactly "-" makes a separator, whose native item is appended disabled whatever
  // bEnabled says.
  e.Separator = sCaption == "-";
  e.HelpText = sHelptext;
  e.itemData = lItemData;
  e.ItemKey = sKey;
  e.IconIndex = lIconIndex;
  e.Checked = bChecked;
  e.Enabled = bEnabled;
  return AddEntry(std::move(e), lParentIndex);
}

// Unlike AddItem, this does not test the caption for "-", so a name that happens to be a single
// dash is not marked as a separator.
int cPopupMenu::AddNameItem(const std::string& sCaption, int lParentIndex, int lIconIndex, const std::string& sKey) {
  PopupEntry e;
  e.Caption = sCaption;
  e.ItemKey = sKey;
  e.IconIndex = lIconIndex;
  return AddEntry(std::move(e), lParentIndex);
}

int cPopupMenu::AddEntry(PopupEntry e, int lParentIndex) {
  e.Accelerator = AcceleratorOf(e.Caption);
  // The id must be set before the native item is made, because Append passes it on. Ids are not
  // reused until Clear, even after entries are removed.
  e.id = nextId_++;
  // An invalid parent index puts the entry in the root instead of failing.
  e.ItemParentIndex = IsValid(lParentIndex) ? lParentIndex : 0;
  // This must come before the push_back, which may move the entries while MakeNativeItem holds a
  // pointer to the parent. Its result is ignored: an entry without a native item still gets an
  // index and an id.
  MakeNativeItem(e, e.ItemParentIndex);
  entries_.push_back(std::move(e));
  byId_[entries_.back().id] = Count();
  return Count();
}

std::string cPopupMenu::Caption(int i) const { return IsValid(i) ? Entry(i)->Caption : std::string(); }
void cPopupMenu::SetCaption(int i, const std::string& caption) {
  if (PopupEntry* e = At(i)) {
    e->Caption = caption;
    // MenuChar compares with the stored accelerator and not the caption, so it has to follow each
    // caption change.
    e->Accelerator = AcceleratorOf(caption);
  }
}
std::string cPopupMenu::HelpText(int i) const { return IsValid(i) ? Entry(i)->HelpText : std::string(); }
void cPopupMenu::SetShortcut(int i, const std::string& text) {
  if (PopupEntry* e = At(i)) e->Shortcut = text;
}
bool cPopupMenu::Enabled(int i) const { return IsValid(i) && Entry(i)->Enabled; }
void cPopupMenu::SetEnabled(int i, bool enabled) {
  PopupEntry* e = At(i);
  if (e == nullptr) return;
  e->Enabled = enabled;
  // The native item has its own enabled state, addressed by menu and position, and has to be
  // changed along with the entry.
  if (e->menu != 0) menus_.Enable(e->menu, e->position, enabled);
}
bool cPopupMenu::Checked(int i) const { return IsValid(i) && Entry(i)->Checked; }
void cPopupMenu::SetChecked(int i, bool checked) {
  if (PopupEntry* e = At(i)) e->Checked = checked;
}
bool cPopupMenu::Default(int i) const { return IsValid(i) && Entry(i)->Default; }
void cPopupMenu::SetDefault(int i, bool isDefault) {
  if (PopupEntry* e = At(i)) e->Default = isDefault;
}
bool cPopupMenu::Header(int i) const { return IsValid(i) && Entry(i)->Header; }
void cPopupMenu::SetHeader(int i, bool header) {
  if (PopupEntry* e = At(i)) e->Header = header;
}
bool cPopupMenu::OwnerDraw(int i) const { return IsValid(i) && Entry(i)->OwnerDraw; }
void cPopupMenu::SetOwnerDraw(int i, bool ownerDraw) {
  if (PopupEntry* e = At(i)) e->OwnerDraw = ownerDraw;
}
std::string cPopupMenu::ItemKey(int i) const { return IsValid(i) ? Entry(i)->ItemKey : std::string(); }
void cPopupMenu::SetItemKey(int i, const std::string& key) {
  if (PopupEntry* e = At(i)) e->ItemKey = key;
}
int32_t cPopupMenu::itemData(int i) const { return IsValid(i) ? Entry(i)->itemData : 0; }
void cPopupMenu::SetItemData(int i, int32_t data) {
  if (PopupEntry* e = At(i)) e->itemData = data;
}
// An invalid index gives -1 and not 0, since 0 is the position of the first icon in a
// MenuIconList.
int cPopupMenu::IconIndex(int i) const { return IsValid(i) ? Entry(i)->IconIndex : -1; }
int cPopupMenu::ItemParentIndex(int i) const { return IsValid(i) ? Entry(i)->ItemParentIndex : 0; }
bool cPopupMenu::HasChildren(int i) const { return IsValid(i) && Entry(i)->subMenu != 0; }
MenuRef cPopupMenu::SubMenuOf(int i) const { return IsValid(i) ? Entry(i)->subMenu : 0; }
int cPopupMenu::MenuItemWidth(int i) const { return IsValid(i) ? Entry(i)->MenuItemWidth : 0; }
int cPopupMenu::MenuItemHeight(int i) const { return IsValid(i) ? Entry(i)->MenuItemHeight : 0; }

// Gives 0 for an unknown id, which is free to mean "none" because entries count from 1.
int cPopupMenu::ItemForID(uint32_t id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? 0 : found->second;
}

uint32_t cPopupMenu::IDForItem(int i) const { return IsValid(i) ? Entry(i)->id : 0; }

void cPopupMenu::RebuildIds() {
  byId_.clear();
  for (int i = 1; i <= Count(); ++i) byId_[entries_[static_cast<size_t>(i - 1)].id] = i;
}

void cPopupMenu::Clear() {
  // Destroying the root destroys the cascades inside it; popups that never
  // made it into a menu are destroyed on their own.
  std::set<MenuRef> inside;
  // Only popups hung under a native item count as inside; the root is not among them, so the loop
  // below destroys it.
  for (const PopupEntry& e : entries_)
    if (e.subMenu != 0 && e.menu != 0) inside.insert(e.subMenu);
  for (MenuRef popup : popups_)
    if (inside.count(popup) == 0) menus_.Destroy(popup);
  popups_.clear();
  entries_.clear();
  byId_.clear();
  root_ = 0;
  nextId_ = kFirstMenuId;
  lastHighlighted_ = lastHighlightedParent_ = 0;
  entryHeight_ = 0;
}

// Removes the children of an entry after the first keepFirst, with all their descendants. Later
// entries move down, so indexes held by callers may no longer fit, while ids stay the same.
void cPopupMenu::ClearSubMenusOfItem(int index, int keepFirst) {
  if (!IsValid(index)) return;
  // The entries to go: the parent's children past the kept ones, and
  // everything below them.
  std::vector<bool> gone(static_cast<size_t>(Count()) + 1, false);
  int seen = 0;
  for (int i = index + 1; i <= Count(); ++i) {
    const int parent = ItemParentIndex(i);
    // One forward pass is enough because a parent stands before its children. With keepFirst 1,
    // entry 1 having children 2 and 3, and 4 below 3: entry 2 stays, 3 goes as the second child,
    // and 4 goes with 3.
    if (parent == index) gone[static_cast<size_t>(i)] = ++seen > keepFirst;
    else if (parent > 0 && gone[static_cast<size_t>(parent)]) gone[static_cast<size_t>(i)] = true;
  }
  // Native items go from the last position back, so the positions of the
  // ones before stay right; a removed cascade takes its popup with it.
  const MenuRef sub = SubMenuOf(index);
  for (int i = Count(); i > index; --i) {
    const PopupEntry& e = entries_[static_cast<size_t>(i - 1)];
    // Only direct children are removed natively; deeper items disappear with the cascade that
    // holds them.
    if (!gone[static_cast<size_t>(i)] || e.menu != sub || sub == 0) continue;
    menus_.Remove(sub, e.position);
  }
  std::set<MenuRef> destroyed;
  std::vector<int> renumber(static_cast<size_t>(Count()) + 1, 0);
  std::vector<PopupEntry> kept;
  for (int i = 1; i <= Count(); ++i) {
    const PopupEntry& e = entries_[static_cast<size_t>(i - 1)];
    if (gone[static_cast<size_t>(i)]) {
      if (e.subMenu != 0) destroyed.insert(e.subMenu);
      continue;
    }
    kept.push_back(e);
    renumber[static_cast<size_t>(i)] = static_cast<int>(kept.size());
  }
  // Slot 0 of renumber is 0, so top-level entries stay top-level. A kept entry cannot have a
  // removed parent, as the pass above marked everything below one.
  for (PopupEntry& e : kept) e.ItemParentIndex = renumber[static_cast<size_t>(e.ItemParentIndex)];
  // The handles of destroyed popups must leave the list, or Clear would destroy them again and
  // FreshPopup would refuse a new popup that got the same handle.
  popups_.erase(std::remove_if(popups_.begin(), popups_.end(), [&](MenuRef m) { return destroyed.count(m) > 0; }),
                popups_.end());
  entries_ = std::move(kept);
  RebuildIds();
  if (lastHighlighted_ > 0 && lastHighlighted_ < static_cast<int>(renumber.size()))
    lastHighlighted_ = renumber[static_cast<size_t>(lastHighlighted_)];
}

int cPopupMenu::Track(MenuRef menu, Point at, bool keepLeft, bool exclude, const PixelRect& excluded) {
  // A second call while a menu is up returns 0, as does a menu that was never made.
  if (menu == 0 || tracking_) return 0;
  MenuTrack track;
  track.menu = menu;
  track.owner = hWndOwner;
  track.at = at;
  track.keepLeft = keepLeft;
  track.exclude = exclude;
  track.excluded = excluded;
  tracking_ = true;
  const uint32_t id = menus_.Track(track, *this);
  tracking_ = false;
  // The id is looked up only after tracking, since handlers may have removed entries and shifted
  // the indexes meanwhile.
  const int chosen = id == 0 ? 0 : ItemForID(id);
  // The flag is already cleared here, so a Click handler may show another menu.
  if (chosen > 0 && events != nullptr) events->Click(chosen);
  return chosen;
}

int cPopupMenu::ShowPopupMenu(int lLeft, int lTop, int lExcludeLeft, int lExcludeTop, int lExcludeRight,
                              int lExcludeBottom, bool bTryToKeepLeft) {
  // Positions arrive in twips. Without a valid scale 15 twips count as a pixel, so 300 twips
  // become 20 pixels.
  const int tpp = twipsPerPixel > 0 ? twipsPerPixel : 15;
  const Point at = menus_.ClientToScreen(hWndOwner, {lLeft / tpp, lTop / tpp});
  PixelRect ex;
  // Equal left and right together with equal top and bottom mean there is no area to keep clear.
  const bool exclude = lExcludeRight != lExcludeLeft || lExcludeBottom != lExcludeTop;
  if (exclude) {
    const Point a = menus_.ClientToScreen(hWndOwner, {lExcludeLeft / tpp, lExcludeTop / tpp});
    const Point b = menus_.ClientToScreen(hWndOwner, {lExcludeRight / tpp, lExcludeBottom / tpp});
    ex = {a.x, a.y, b.x, b.y};
  }
  return Track(root_, at, bTryToKeepLeft, exclude, ex);
}

int cPopupMenu::ShowPopupAbsolute(int lLeftPixel, int lTopPixel, int lIndex, bool bTryToKeepLeft) {
  MenuRef menu = root_;
  if (lIndex > 0) {
    if (!IsValid(lIndex)) return 0;
    // An entry without children gives 0 here, and Track then shows nothing.
    menu = SubMenuOf(lIndex);
  }
  return Track(menu, {lLeftPixel, lTopPixel}, bTryToKeepLeft, false, PixelRect{});
}

// --- menu messages ------------------------------------------------------

void cPopupMenu::Measure(uint32_t id, MenuPainter& painter, int& width, int& height) {
  const int i = ItemForID(id);
  // An unknown id leaves width and height as the caller passed them.
  if (i == 0) return;
  MeasureEntry(i, painter, width, height);
}

void cPopupMenu::Draw(const MenuDrawState& state, MenuPainter& painter) {
  const int i = ItemForID(state.id);
  if (i != 0) DrawEntry(i, state, painter);
}

void cPopupMenu::InitPopup(MenuRef popup) {
  if (look.flat) repaintColumn_ = true;
  for (int i = 1; i <= Count(); ++i) {
    const PopupEntry& e = entries_[static_cast<size_t>(i - 1)];
    // The parent is found by its popup handle. The root belongs to no entry, so opening it raises
    // no InitPopupMenu event.
    if (e.subMenu != popup) continue;
    if (e.Enabled && events != nullptr) events->InitPopupMenu(i);
    // The loop must end here: the handler may add or clear entries, after which the reference e is
    // no longer valid.
    return;
  }
}

void cPopupMenu::Select(uint32_t id, MenuRef menu, bool closed) {
  (void)menu;
  const int i = closed ? 0 : ItemForID(id);
  if (i == 0) {
    // Closing leaves lastHighlighted_ as it was; only an unknown id or a close gets here, and just
    // the close is reported.
    if (closed && events != nullptr) events->MenuExit();
    return;
  }
  lastHighlighted_ = i;
  lastHighlightedParent_ = ItemParentIndex(i);
  if (events != nullptr) events->ItemHighlight(i, Enabled(i), IsSeparator(i));
}

int cPopupMenu::MenuChar(const std::string& typed, MenuRef menu) {
  const std::string wanted = Upper(typed);
  for (const PopupEntry& e : entries_)
    if (e.menu == menu && !e.Accelerator.empty() && e.Accelerator == wanted) return e.position;
  return -1;
}

// The right-click hook: a right-click on an entry the owner accepts closes
// the menus by a click beyond the screen's corner, and leaves the entry to
// the owner.
bool cPopupMenu::RightButton() {
  const int entry = lastHighlighted_;
  if (entry == 0 || events == nullptr) return false;
  // An entry whose caption contains ">>" anywhere is refused before the owner is asked.
  if (Caption(entry).find(">>") != std::string::npos) return false;
  if (!events->RightClickCloses(entry)) return false;
  // The position has to be read before the pointer is moved away on the next line.
  rightClickPointer_ = input_.CursorPos();
  // On a screen of 1920 x 1080 with its origin at 0, 0 the click lands at 2020, 1180.
  input_.SetCursorPos({screenOrigin.x + screenSize.x + 100, screenOrigin.y + screenSize.y + 100});
  input_.SendMouseEvent(mouse_flag::LeftDown | mouse_flag::LeftUp);
  clock_.Sleep(kRightClickPause);
  // The owner is told only after the click and the pause, so that the menus have time to close
  // first.
  events->RightClicked(entry);
  return true;
}

}  // namespace tovrek
