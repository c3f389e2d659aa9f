// The popup menu component: its entry model, the native menus it builds,
// measuring and the events of a tracked menu.
#include <gtest/gtest.h>

#include "fake/fake_platform.h"
#include "widgets/popup_menu.h"

namespace tovrek {
namespace {

// Stands in for the menu's owner: it keeps each event in the order raised, so a test can compare
// whole sequences after the menu has closed. RightClickCloses is the one call whose answer a test
// sets beforehand.
class Recorder : public PopupMenuEvents {
 public:
  void Click(int item) override { clicks.push_back(item); }
  void InitPopupMenu(int parent) override { opened.push_back(parent); }
  void ItemHighlight(int item, bool enabled, bool separator) override {
    (void)enabled, (void)separator;
    highlighted.push_back(item);
  }
  // The answer comes from allowRightClick and not from the entry, so a test can have the same
  // entry accepted in one step and refused in the next.
  bool RightClickCloses(int item) override {
    (void)item;
    return allowRightClick;
  }
  void RightClicked(int item) override { rightClicked = item; }
  std::vector<int> clicks, opened, highlighted;
  bool allowRightClick = true;
  int rightClicked = 0;
};

// cP is built from references to parts of fake, so fake has to be declared before it. Of events
// only the address is taken in the constructor, which is why it may be declared last.
class PopupMenuTest : public ::testing::Test {
 protected:
  PopupMenuTest() : cP(fake.menus, fake.input, fake.clock) { cP.events = &events; }
  FakePlatform fake;
  cPopupMenu cP;
  Recorder events;
};

// Entries are numbered from 1 over the whole component, while native positions start at 0 within
// each menu. The fourth argument of AddItem names the parent entry.
TEST_F(PopupMenuTest, EntriesAreNumberedAndAFirstChildMakesACascadeInPlace) {
  EXPECT_EQ(cP.AddItem("One", "", 7), 1);
  EXPECT_EQ(cP.AddItem("-"), 2);
  EXPECT_EQ(cP.AddItem("Child", "", 0, 1), 3);
  EXPECT_EQ(cP.Count(), 3);
  EXPECT_EQ(cP.ItemParentIndex(3), 1);
  EXPECT_EQ(cP.itemData(1), 7);
  EXPECT_TRUE(cP.IsSeparator(2));
  // The parent's native item now opens a popup, still as entry 1 and with its id.
  const MenuRef root = cP.hMenu();
  // Three entries but two native items: the child lives in the cascade, and turning "One" into a
  // popup must neither add an item nor move it.
  ASSERT_EQ(fake.menus.ItemCount(root), 2);
  EXPECT_EQ(fake.menus.IdAt(root, 0), cP.IDForItem(1));
  const MenuRef sub = fake.menus.SubAt(root, 0);
  ASSERT_NE(sub, 0u);
  EXPECT_EQ(fake.menus.IdAt(sub, 0), cP.IDForItem(3));
  EXPECT_EQ(cP.IDForItem(1), kFirstMenuId);
  EXPECT_EQ(cP.ItemForID(cP.IDForItem(3)), 3);
  // Out of range: empty values, no effect.
  EXPECT_EQ(cP.Caption(9), "");
  cP.SetCaption(0, "x");
  EXPECT_EQ(cP.ItemParentIndex(-1), 0);
}

TEST_F(PopupMenuTest, ClearDestroysTheMenusAndStartsTheIdentifiersAgain) {
  cP.AddItem("A");
  cP.AddItem("B", "", 0, 1);
  cP.Clear();
  EXPECT_EQ(cP.Count(), 0);
  // Two native menus existed, the root and the cascade under "A"; both must be gone.
  EXPECT_EQ(fake.menus.LiveCount(), 0);
  EXPECT_EQ(cP.IDForItem(cP.AddItem("Again")), kFirstMenuId);
}

// The last argument of AddItem is what disables "Off"; both parents have a child, so both have a
// native cascade to open.
TEST_F(PopupMenuTest, OnlyAnEnabledParentRaisesInitPopupMenu) {
  const int on = cP.AddItem("On");
  cP.AddItem(">> open <<", "", 0, on);
  const int off = cP.AddItem("Off", "", 0, 0, -1, false, false);
  cP.AddItem(">> open <<", "", 0, off);
  // The script runs inside the ShowPopup call, in place of a user. It opens both cascades and
  // returns identifier 0, nothing chosen, which the call hands back as entry 0.
  fake.menus.scripts.push_back([&](FakeMenus& m, MenuSink& sink, const MenuTrack& track) {
    m.Open(sink, m.SubAt(track.menu, 0));
    m.Open(sink, m.SubAt(track.menu, 1));
    return 0u;
  });
  EXPECT_EQ(cP.ShowPopupAbsolute(10, 10, 0, true), 0);
  EXPECT_EQ(events.opened, std::vector<int>{on});
}

TEST_F(PopupMenuTest, ShowingConvertsTwipsAndReturnsTheChosenEntry) {
  cP.AddItem("A");
  const int b = cP.AddItem("B");
  cP.hWndOwner = 55;
  // The script answers with a native identifier, taken at position 1, the second item; the
  // component has to turn that back into entry 2.
  fake.menus.scripts.push_back([&](FakeMenus& m, MenuSink&, const MenuTrack& track) { return m.IdAt(track.menu, 1); });
  EXPECT_EQ(cP.ShowPopupMenu(150, 300, 0, 0, 0, 0, true), b);
  ASSERT_EQ(fake.menus.tracks.size(), 1u);
  const MenuTrack& track = fake.menus.tracks[0];
  EXPECT_EQ(track.owner, 55u);
  EXPECT_EQ(track.at, (Point{110, 220}));  // 15 twips a pixel, beside the owner's origin (100, 200)
  EXPECT_TRUE(track.keepLeft);
  // The four zeroes in the call leave the track without an area to keep clear.
  EXPECT_FALSE(track.exclude);
  EXPECT_EQ(events.clicks, std::vector<int>{b});
  EXPECT_EQ(cP.ShowPopupAbsolute(0, 0, 9, true), 0);  // no such entry: nothing shown
  EXPECT_EQ(fake.menus.tracks.size(), 1u);
}

TEST_F(PopupMenuTest, ATypedLetterExecutesTheFirstEntryWithThatAccelerator) {
  cP.AddItem("&Alpha");
  cP.AddItem("Beta && &gamma");
  cP.AddItem("&Another");
  cP.AddItem("\xC3\x9C&\xC3\x96l");  // "Ü&Öl": the whole character after the mark
  EXPECT_EQ(AcceleratorOf("Beta && &gamma"), "&");  // the character after the first "&"
  EXPECT_EQ(AcceleratorOf("x&y"), "Y");
  // -2 is no position and not the -1 for "no match" either, so a script that never ran cannot pass
  // for a result.
  int position = -2, none = -2, wide = -2, other = -2;
  fake.menus.scripts.push_back([&](FakeMenus&, MenuSink& sink, const MenuTrack& track) {
    position = sink.MenuChar("a", track.menu);
    none = sink.MenuChar("z", track.menu);
    wide = sink.MenuChar("\xC3\x96", track.menu);
    other = sink.MenuChar("\xC3\x9C", track.menu);  // shares its first byte with "Ö"
    return 0u;
  });
  cP.ShowPopupAbsolute(0, 0, 0, true);
  // Both "&Alpha" and "&Another" answer to "a"; the first wins. The match ignores case, as
  // AcceleratorOf gives capitals.
  EXPECT_EQ(position, 0);
  EXPECT_EQ(none, -1);  // no entry uses it: the menu stays open
  EXPECT_EQ(wide, 3);
  EXPECT_EQ(other, -1);
}

// The expected widths add a fixed part, 32 pixels with small icons or 52 with large ones, 7 pixels
// a character (8 in bold) and 2 more: "Twelve chars" gives 32 + 84 + 2 = 118. A separator has only
// the fixed part.
TEST_F(PopupMenuTest, MeasuringFollowsTheIconSizeTheLookAndTheColumnWidth) {
  FakeMenuPainter& painter = fake.menus.painter;
  const int text = cP.AddItem("Twelve chars");
  const int line = cP.AddItem("-");
  const int header = cP.AddItem("Head");
  cP.SetHeader(header, true);
  const int bold = cP.AddItem("Bold");
  cP.SetDefault(bold, true);
  struct Case {
    int iconSize, kolom;
    bool flat;
    int entry, width, height;
  } cases[] = {
      {16, 0, false, text, 32 + 12 * 7 + 2, 19},  // H: the font (16) + 3, or the icon + 3
      {32, 0, false, text, 52 + 12 * 7 + 2, 35},
      {16, 0, false, line, 32, 6},
      {16, 0, true, line, 32, 5},
      {16, 0, false, header, 32 + 4 * 7 + 2, 14},  // three quarters of H
      {16, 0, false, bold, 32 + 4 * 8 + 2, 19},
      {16, 5, false, text, 32 + 5 * 7 + 2, 19},  // only KolomBreedte characters are measured
  };
  for (const Case& c : cases) {
    // Each case measures in a menu of its own, so no width kept from an earlier look can reach it;
    // cP only supplies the captions and marks.
    cPopupMenu fresh(fake.menus, fake.input, fake.clock);
    for (int i = 1; i <= cP.Count(); ++i) {
      fresh.AddItem(cP.Caption(i));
      fresh.SetHeader(i, cP.Header(i));
      fresh.SetDefault(i, cP.Default(i));
    }
    fresh.look.iconSize = c.iconSize;
    fresh.look.KolomBreedte = c.kolom;
    fresh.look.flat = c.flat;
    int w = 0, h = 0;
    fresh.MeasureEntry(c.entry, painter, w, h);
    EXPECT_EQ(w, c.width) << c.entry << " " << c.iconSize << " " << c.kolom;
    EXPECT_EQ(h, c.height) << c.entry << " " << c.iconSize;
    EXPECT_EQ(fresh.MenuItemWidth(c.entry), w);
  }
}

TEST_F(PopupMenuTest, ALongCaptionIsShortenedOnlyWithAColumnWidth) {
  FakeMenuPainter& painter = fake.menus.painter;
  const std::string name = "A very long file name that goes on and on.txt";
  const int e = cP.AddItem(name);
  EXPECT_EQ(cP.ShortenedCaption(e, 120, painter), name);  // KolomBreedte 0: never cut
  cP.look.KolomBreedte = 20;
  // The shortening is given the width that measuring found with the same KolomBreedte, as the dots
  // fill up to that width.
  int w = 0, h = 0;
  cP.MeasureEntry(e, painter, w, h);
  const std::string cut = cP.ShortenedCaption(e, w, painter);
  EXPECT_EQ(cut.substr(0, 17), name.substr(0, 16) + " ");
  EXPECT_NE(cut.find(" ."), std::string::npos);
  EXPECT_LT(cut.size(), name.size());
  // A width no dots can fill stops at a bounded number of them.
  EXPECT_LT(cP.ShortenedCaption(e, 100000, painter).size(), 16u + 2 + 64);
  // Without a column width no entry is wider than the screen, with what the
  // system adds round it.
  cP.look.KolomBreedte = 0;
  cP.screenSize = {1024, 768};
  // 300 characters at 7 pixels come to over 2100, well past the screen, so the limit decides the
  // width.
  const int wide = cP.AddItem(std::string(300, 'W'));
  cP.MeasureEntry(wide, painter, w, h);
  EXPECT_EQ(w, 1024 - 32);
}

TEST_F(PopupMenuTest, ClearingACascadeKeepsItsFirstChildrenAndRenumbersTheRest) {
  const int bar = cP.AddItem("Bar");
  cP.AddItem("", "", 0, bar);
  cP.AddItem("-", "", 0, bar);
  const int other = cP.AddItem("Other");
  const int item = cP.AddItem("Item", "", 0, bar);
  cP.AddItem("Inner", "", 0, item);
  // Before the clearing the entries are Bar 1, its children 2, 3 and 5, Other 4, Inner 6 under
  // Item, and Last 7.
  const int last = cP.AddItem("Last", "", 0, other);
  // Keeps children 2 and 3 and drops Item together with Inner below it. Last moves from 7 to 5, so
  // an index held from before, such as last, no longer fits.
  cP.ClearSubMenusOfItem(bar, 2);
  EXPECT_EQ(cP.Count(), 5);
  EXPECT_EQ(cP.Caption(5), "Last");
  EXPECT_EQ(cP.ItemParentIndex(5), other);
  EXPECT_EQ(fake.menus.ItemCount(cP.SubMenuOf(bar)), 2);
  // The identifier must lead to the new number, or choosing Last would report an entry that is
  // gone.
  EXPECT_EQ(cP.ItemForID(cP.IDForItem(5)), 5);
  (void)last;
}

TEST_F(PopupMenuTest, ARightClickOnAnAcceptedEntryClosesTheMenuBeyondTheCorner) {
  cP.AddItem("File.txt");
  cP.AddItem(">> More >>");
  cP.screenSize = {1024, 768};
  fake.input.cursor = {300, 200};
  // Step one is refused although the events would allow it, because of the entry ">> More >>";
  // step two because the events say no; only step three is taken.
  struct Step {
    int position;
    bool allowed, taken;
  } steps[] = {{1, true, false}, {0, false, false}, {0, true, true}};
  for (const Step& s : steps) {
    events.allowRightClick = s.allowed;
    bool taken = false;
    fake.menus.scripts.push_back([&](FakeMenus& m, MenuSink& sink, const MenuTrack& track) {
      // The selection comes first: RightButton carries no entry and works on the one last
      // highlighted.
      sink.Select(m.IdAt(track.menu, s.position), track.menu, false);
      taken = sink.RightButton();
      return 0u;
    });
    cP.ShowPopupAbsolute(0, 0, 0, true);
    EXPECT_EQ(taken, s.taken) << s.position << s.allowed;
  }
  EXPECT_EQ(events.rightClicked, 1);
  // One move over three steps shows that a refused click leaves the pointer alone. The target is
  // 100 pixels beyond the screen's corner: 1024 + 100 and 768 + 100.
  ASSERT_EQ(fake.input.cursorMoves.size(), 1u);
  EXPECT_EQ(fake.input.cursorMoves[0], (Point{1124, 868}));
  EXPECT_EQ(fake.input.mouseEvents, std::vector<int>{mouse_flag::LeftDown | mouse_flag::LeftUp});
  // The position from before the move is kept, since the pointer itself is now off the screen.
  EXPECT_EQ(cP.RightClickPointer(), (Point{300, 200}));
  EXPECT_EQ(cP.LastHighlighted(), 1);
}

TEST_F(PopupMenuTest, DrawingTheSelectedEntryRemembersItAndDrawsTheDefaultBold) {
  const int a = cP.AddItem("Alpha");
  cP.SetDefault(a, true);
  // The fifth argument is the icon's index, so this entry refers to the first place in the list,
  // which holds a null icon.
  const int b = cP.AddItem("Beta", "", 0, 0, 0);
  MenuIconList icons;
  icons.Add(nullptr);
  cP.ImageList = &icons;
  MenuDrawState state;
  state.rect = {0, 0, 120, 20};
  state.selected = true;
  cP.DrawEntry(b, state, fake.menus.painter);
  // Checked before the second drawing, as it is the selected state in the first one that sets it.
  EXPECT_EQ(cP.LastHighlighted(), b);
  cP.DrawEntry(a, MenuDrawState{}, fake.menus.painter);
  EXPECT_EQ(fake.menus.painter.texts, (std::vector<std::string>{"Beta", "Alpha"}));
  EXPECT_EQ(fake.menus.painter.drawn.back(), "Bold Alpha");
}

}  // namespace
}  // namespace tovrek
