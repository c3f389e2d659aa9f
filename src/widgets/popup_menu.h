// The owner-drawn popup menu used for every menu of the program. It keeps a
// flat list of entries numbered from 1, with parent links that make
// cascades, builds the native popups from it through the menus port, draws
// each entry itself and turns the menu messages into events.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/menus.h"
#include "platform/screen_dpi.h"
#include "widgets/menu_icons.h"

namespace tovrek {

// Identifiers of entries start here; Clear starts them again.
inline constexpr uint32_t kFirstMenuId = 2048;

struct PopupEntry {
  std::string Caption;
  std::string HelpText;
  std::string Shortcut;  // drawn right-aligned
  std::string Accelerator;  // the character after the first "&", upper-cased; UTF-8
  uint32_t id = 0;
  MenuRef subMenu = 0;  // the popup this entry opens, once it has children
  MenuRef menu = 0;     // the popup this entry lives in; 0 when it has no native item
  int position = -1;    // its place in `menu`
  int ItemParentIndex = 0;
  int32_t itemData = 0;
  std::string ItemKey;
  int IconIndex = -1;
  bool Checked = false;
  bool Enabled = true;
  bool Default = false;
  bool Header = false;
  bool OwnerDraw = false;
  bool Separator = false;  // a line between entries, not an entry
  int MenuItemWidth = 0;
  int MenuItemHeight = 0;
};

// What the owner hears. Entry numbers count from 1.
class PopupMenuEvents {
 public:
  virtual ~PopupMenuEvents() = default;
  virtual void Click(int item) { (void)item; }
  virtual void ItemHighlight(int item, bool enabled, bool separator) { (void)item, (void)enabled, (void)separator; }
  virtual void MenuExit() {}
  // A cascade of an enabled entry is about to open.
  virtual void InitPopupMenu(int parent) { (void)parent; }
  // Owner-draw entries only. Return false to skip the default drawing.
  virtual bool DrawItem(int item, MenuPainter& painter, const MenuDrawState& state) {
    (void)item, (void)painter, (void)state;
    return true;
  }
  virtual void MeasureItem(int item, int& width, int& height) { (void)item, (void)width, (void)height; }
  // The right-click hook: whether a right-click on the highlighted entry
  // closes the menu so that the owner can act on that entry.
  virtual bool RightClickCloses(int item) {
    (void)item;
    return false;
  }
  // The menu was closed by a right-click on `item`.
  virtual void RightClicked(int item) { (void)item; }
};

// The options the component reads.
struct PopupLook {
  int iconSize = 16;           // Menus0: 16 or 32
  int KolomBreedte = 0;        // longest caption in characters; 0 or less: no limit
  bool flat = false;           // Menus1: the flat look
  bool systemColours = false;  // SystemMenuColours: system colours in the flat look
  // The DPI the entries are drawn at; every size above and below is pixels
  // at 96 DPI, scaled to it.
  int dpi = 96;
  int Px(int pixels96) const { return ScaledPixels(pixels96, dpi); }
  int DrawnIconSize() const { return Px(iconSize); }
};

class cPopupMenu : private MenuSink {
 public:
  cPopupMenu(Menus& menus, Input& input, Clock& clock);
  ~cPopupMenu() override;
  cPopupMenu(const cPopupMenu&) = delete;
  cPopupMenu& operator=(const cPopupMenu&) = delete;

  // A caption "-" is a separator. Returns the new entry's number.
  int AddItem(const std::string& sCaption, const std::string& sHelptext = "", int32_t lItemData = 0,
              int lParentIndex = 0, int lIconIndex = -1, bool bChecked = false, bool bEnabled = true,
              const std::string& sKey = "");
  // An entry whose caption is a name read from a file or an item: never a
  // separator, so a file named "-" is an entry like any other.
  int AddNameItem(const std::string& sCaption, int lParentIndex, int lIconIndex, const std::string& sKey);

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsValid(int i) const { return i >= 1 && i <= Count(); }
  // Getters give an empty value for an index out of range; setters skip it.
  std::string Caption(int i) const;
  void SetCaption(int i, const std::string& caption);
  std::string HelpText(int i) const;
  void SetShortcut(int i, const std::string& text);
  bool Enabled(int i) const;
  void SetEnabled(int i, bool enabled);
  bool Checked(int i) const;
  void SetChecked(int i, bool checked);
  bool Default(int i) const;
  void SetDefault(int i, bool isDefault);
  bool Header(int i) const;
  void SetHeader(int i, bool header);
  bool OwnerDraw(int i) const;
  void SetOwnerDraw(int i, bool ownerDraw);
  std::string ItemKey(int i) const;
  void SetItemKey(int i, const std::string& key);
  int32_t itemData(int i) const;
  void SetItemData(int i, int32_t data);
  int IconIndex(int i) const;
  int ItemParentIndex(int i) const;
  bool IsSeparator(int i) const { return IsValid(i) && Entry(i)->Separator; }
  bool HasChildren(int i) const;
  int ItemForID(uint32_t id) const;  // 0 when none
  uint32_t IDForItem(int i) const;
  MenuRef hMenu() const { return root_; }
  MenuRef SubMenuOf(int i) const;
  int MenuItemWidth(int i) const;
  int MenuItemHeight(int i) const;
  const PopupEntry* Entry(int i) const { return IsValid(i) ? &entries_[static_cast<size_t>(i - 1)] : nullptr; }

  // Removes every entry and destroys the native menus; identifiers start again.
  void Clear();
  // Removes the children of an entry (keeping its first `keepFirst`),
  // with theirs. Later entries move down.
  void ClearSubMenusOfItem(int index, int keepFirst = 0);

  // Twips relative to the owner's client area; an exclusion rectangle is
  // used when it has a width or a height. The chosen entry, 0 for none.
  int ShowPopupMenu(int lLeft, int lTop, int lExcludeLeft, int lExcludeTop, int lExcludeRight, int lExcludeBottom,
                    bool bTryToKeepLeft);
  // Screen pixels; `lIndex` > 0 shows that entry's cascade instead of the root.
  int ShowPopupAbsolute(int lLeftPixel, int lTopPixel, int lIndex, bool bTryToKeepLeft);
  bool Tracking() const { return tracking_; }

  int LastHighlighted() const { return lastHighlighted_; }
  int LastHighlightedParent() const { return lastHighlightedParent_; }
  void ResetLastHighlighted() { lastHighlighted_ = lastHighlightedParent_ = 0; }
  // Where the pointer was before a right-click moved it away.
  Point RightClickPointer() const { return rightClickPointer_; }

  // Measuring and drawing of one entry (also used by the tests).
  void MeasureEntry(int i, MenuPainter& painter, int& width, int& height);
  void DrawEntry(int i, const MenuDrawState& state, MenuPainter& painter);
  // The caption as drawn in `width` pixels: cut when KolomBreedte asks for it.
  std::string ShortenedCaption(int i, int width, MenuPainter& painter);
  int EntryHeight(MenuPainter& painter);  // H

  PopupMenuEvents* events = nullptr;
  MenuIconList* ImageList = nullptr;
  int TickIconIndex = -1;
  bool HighlightCheckedItems = true;
  bool GradientHighlight = false;
  const Picture* BackgroundPicture = nullptr;  // not owned
  void ClearBackgroundPicture() { BackgroundPicture = nullptr; }
  WindowRef hWndOwner = 0;
  std::string Tag;
  PopupLook look;
  int twipsPerPixel = 15;
  Point screenSize{1024, 768};  // pixels; where a right-click sends the pointer
  Point screenOrigin{0, 0};     // the top left corner of the monitor screenSize measures

 private:
  PopupEntry* At(int i) { return IsValid(i) ? &entries_[static_cast<size_t>(i - 1)] : nullptr; }
  MenuRef FreshPopup();
  bool MakeNativeItem(PopupEntry& entry, int parent);
  int AddEntry(PopupEntry e, int lParentIndex);
  void RebuildIds();
  int Track(MenuRef menu, Point at, bool keepLeft, bool exclude, const PixelRect& excluded);
  void DrawFlat(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter);
  void DrawClassic(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter);
  void DrawChecked(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter, uint32_t back);
  void DrawCaption(int i, const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter, uint32_t colour);

  // MenuSink
  void Measure(uint32_t id, MenuPainter& painter, int& width, int& height) override;
  void Draw(const MenuDrawState& state, MenuPainter& painter) override;
  void InitPopup(MenuRef popup) override;
  void Select(uint32_t id, MenuRef menu, bool closed) override;
  int MenuChar(const std::string& typed, MenuRef menu) override;
  bool RightButton() override;

  Menus& menus_;
  Input& input_;
  Clock& clock_;
  std::vector<PopupEntry> entries_;
  std::unordered_map<uint32_t, int> byId_;
  std::vector<MenuRef> popups_;  // every popup made, the root first
  MenuRef root_ = 0;
  uint32_t nextId_ = kFirstMenuId;
  int lastHighlighted_ = 0;
  int lastHighlightedParent_ = 0;
  bool tracking_ = false;
  bool repaintColumn_ = false;
  int entryHeight_ = 0;
  Point rightClickPointer_;
};

// The accelerator of a caption: the character after its first "&" (a
// whole UTF-8 character), ASCII letters upper-cased; "" for none.
std::string AcceleratorOf(const std::string& caption);
// A lighter shade of a colour, as the checked entries' box is filled.
uint32_t LighterShade(uint32_t colour);

}  // namespace tovrek
