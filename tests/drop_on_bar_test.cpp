// Placing dropped items on a bar: the target, the free slot and the gap.
#include <gtest/gtest.h>

#include "bar/drop_on_bar.h"
#include "drop_fixture.h"

namespace tovrek {
namespace {

// A bar's ten slots as letters: '.' an empty slot, a letter the caption.
void FillBar(DropFixture& f, int bar, const std::string& slots) {
  // Position k in the string becomes slot FirstSlot(bar) + k, so "A.C" on bar 1 fills slots 1 and
  // 3. A '.' writes nothing and leaves the slot as the fixture set it up.
  for (size_t k = 0; k < slots.size(); ++k)
    if (slots[k] != '.') f.Put(f.t->items.FirstSlot(bar) + static_cast<int>(k), std::string(1, slots[k]));
}

// Reads a bar back in FillBar's notation, so that one string comparison covers all its slots. Only
// the first letter of a caption shows, so captions on one bar need different initials to be told
// apart.
std::string BarLetters(DropFixture& f, int bar) {
  std::string out;
  for (int s = f.t->items.FirstSlot(bar); s <= f.t->items.LastSlotOfBar(bar); ++s)
    out += f.t->items[s].Tooltip.empty() ? '.' : f.t->items[s].Tooltip[0];
  return out;
}

// Makes one path per letter, in string order: "xy" gives C:\New\x.txt and C:\New\y.txt. A placed
// file's caption is its name without the extension, so BarLetters shows it as the same letter.
DropData Files(const std::string& names) {
  DropData d;
  for (char c : names) d.files.push_back(std::string("C:\\New\\") + c + ".txt");
  return d;
}

// currentItem is a slot number that runs on across the bars, not a position within one: with ten
// slots to a bar, 52 is the second slot of bar 6.
struct PlaceCase {
  const char* name;
  int bar;
  const char* before;
  int currentItem;
  int insertSide;
  const char* dropped;  // file names; "" for an internal paste of slot 0 ("p")
  const char* after;
  bool full;
};

// Files of one drop are placed one at a time at the same target, each pushing the earlier ones on:
// x, y, z over slot 2 of "ABC" give AxBC, then AyxBC, then AzyxBC. With no free slot after the
// target, the items before it shift back instead: in ".ABCDEFGHI" A, B and C move to slots 1 to 3,
// x takes slot 4 and D stays in slot 5.
TEST(DropPlacing, EachDropLandsAtTheLineAndPushesNeighboursToTheNearestFreeSlot) {
  const PlaceCase cases[] = {
      {"over the second button", 1, "ABC.......", 2, 0, "x", "AxBC......", false},
      {"before the first button", 1, "ABC.......", 2, -1, "x", "xABC......", false},
      {"beyond the last button", 1, "ABC.......", 2, 1, "x", "ABC......x", false},
      {"three files over one button, in reverse order", 1, "ABC.......", 2, 0, "xyz", "AzyxBC....", false},
      {"over a button of bar 6: after it in slot order", 6, "ABC.......", 52, 0, "x", "ABxC......", false},
      {"no free slot after it: the earlier ones move back", 1, ".ABCDEFGHI", 5, 0, "x", "ABCxDEFGHI", false},
      {"a full bar takes nothing", 1, "ABCDEFGHIJ", 3, 0, "xyz", "ABCDEFGHIJ", true},
      {"the last slot of bar 5 stays on bar 5", 5, "ABCDEFGHI.", 50, 0, "x", "ABCDEFGHIx", false},
      {"a paste at the last slot of bar 8 stays on bar 8", 8, "ABCDEFGHI.", 80, 0, "", "ABCDEFGHIp", false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    DropFixture f;
    FillBar(f, c.bar, c.before);
    f.t->CurrentBar = c.bar;
    f.t->CurrentItem = c.currentItem;
    f.t->drop.InsertSide = c.insertSide;
    // Without a drag or a paste under way DropOnBar would leave the bar as it is.
    f.t->bar.Dragging = true;
    if (std::string(c.dropped).empty()) {
      f.t->items[0].Tooltip = "p";
      f.t->items[0].Programma = "C:\\p.exe";
      f.t->drop.PasteState = paste_state::Pasting;
      DropOnBar(*f.t, nullptr, ItemTable::ClipSlot);
      // A paste from the clip slot must leave no item behind in the drag slot.
      EXPECT_TRUE(f.t->items[f.t->items.DragSlot()].Tooltip.empty());
    } else {
      const DropData data = Files(c.dropped);
      DropOnBar(*f.t, &data, 0);
    }
    EXPECT_EQ(BarLetters(f, c.bar), c.after);
    EXPECT_EQ(f.t->drop.BarFull, c.full);
    // The drag has to end even when a full bar refused the files.
    EXPECT_FALSE(f.t->bar.Dragging);
    // Pushed items must not spill into the next bar; the last bar has no next one to look at.
    if (c.bar < kBarCount) {
      EXPECT_EQ(BarLetters(f, c.bar + 1), "..........");
    }
  }
}

TEST(DropPlacing, ADroppedFileTakesItsNameAsCaptionAndItsFolderAsWorkingFolder) {
  DropFixture f;
  f.t->bar.Dragging = true;
  f.t->CurrentItem = 1;
  DropData data;
  data.files = {"C:\\Docs\\Report.final.txt", "C:\\Home\\.profile", "D:\\Notes"};
  DropOnBar(*f.t, &data, 0);
  // Each later file lands at the first one's target, before the earlier ones.
  const Item& notes = f.t->items[1];
  const Item& profile = f.t->items[2];
  const Item& report = f.t->items[3];
  // Only the last extension is cut from the caption, while the path keeps it.
  EXPECT_EQ(report.Tooltip, "Report.final");
  EXPECT_EQ(report.Programma, "C:\\Docs\\Report.final.txt");
  EXPECT_EQ(report.Werkmap, "C:\\Docs");
  EXPECT_EQ(profile.Tooltip, ".profile");  // a name that is all extension stays whole
  EXPECT_EQ(notes.Tooltip, "Notes");
  EXPECT_EQ(notes.Werkmap, "D:\\");  // a drive's root keeps its backslash
  // LastPlaced is the slot of the file placed last, here Notes, not of the first file in the list.
  EXPECT_EQ(f.t->drop.LastPlaced, 1);
}

TEST(DropPlacing, APathTheItemsFileCannotHoldIsRefusedAndTheRestOfTheDropGoesOn) {
  DropFixture f;
  f.t->bar.Dragging = true;
  f.t->CurrentItem = 1;
  DropData data;
  // The good path stands between two refused ones, so the test shows that a refusal neither ends
  // the loop nor uses up a slot: Good lands in slot 1 and slots 2 and 3 stay empty.
  data.files = {"C:\\a><b.txt", "C:\\Good.txt", "C:\\two\r\nlines.txt"};
  DropOnBar(*f.t, &data, 0);
  EXPECT_EQ(f.Captions(1, 3), (std::vector<std::string>{"Good", "", ""}));
  // This has to be an ASSERT, because the next line reads the first box and there must be one.
  ASSERT_EQ(f.BoxesWith(f.t->Text(286)), 2);
  EXPECT_NE(f.fake.boxes.shown[0].text.find("C:\\a><b.txt"), std::string::npos);
}

TEST(DropPlacing, MediaFilesBecomeSoundItemsWhenTheUserSaysSo) {
  DropFixture f;
  f.t->bar.Dragging = true;
  f.t->CurrentItem = 1;
  f.t->core.CdDrive = "E:\\";
  f.fake.shell.associations["C:\\Music\\Song.mp3"] = "C:\\Player.exe";
  // The answers are used up in the order of the questions: Yes turns Song.mp3 into a sound item,
  // No leaves Other.wav an ordinary file item.
  f.fake.boxes.answers = {BoxAnswer::Yes, BoxAnswer::No};
  DropData data;
  data.files = {"C:\\Music\\Song.mp3", "C:\\Music\\Other.wav", "D:\\Track01.cda"};
  DropOnBar(*f.t, &data, 0);
  // Two questions: the .cda track on another drive than the CD drive is no sound.
  EXPECT_EQ(f.BoxesWith(f.t->Text(157)), 2);
  const Item& song = f.t->items[3];
  EXPECT_EQ(song.Tooltip, "Song");
  EXPECT_EQ(song.Programma, f.t->Text(110));
  EXPECT_EQ(song.Geluid, "C:\\Music\\Song.mp3");
  EXPECT_EQ(song.Icoon, "C:\\Player.exe");
  EXPECT_EQ(song.Gebruiker, 1);
  // The fixture's UserName and GroupName, joined by a slash.
  EXPECT_EQ(song.Parameters, "Guest/Main");
  EXPECT_EQ(f.t->items[2].Programma, "C:\\Music\\Other.wav");
  EXPECT_EQ(f.t->items[1].Programma, "D:\\Track01.cda");
}

TEST(DropPlacing, AShortcutThatCannotBeReadOrIsDroppedWithAltIsAddedAsTheFileItself) {
  for (bool alt : {false, true}) {
    SCOPED_TRACE(alt ? "Alt held" : "unreadable");
    DropFixture f;
    f.t->bar.Dragging = true;
    f.t->CurrentItem = 1;
    f.fake.input.Hold(vk::Menu, alt);
    DropData data;
    // No such shortcut is created in the fake, so there is no target to take over and the item
    // keeps the .lnk path.
    data.files = {"C:\\Links\\Editor.lnk"};
    DropOnBar(*f.t, &data, 0);
    EXPECT_EQ(f.t->items[1].Programma, "C:\\Links\\Editor.lnk");
    EXPECT_EQ(f.t->items[1].Tooltip, "Editor");
  }
}

TEST(DropPlacing, ADroppedShortcutBecomesItsTargetsItemWithTheShortcutsNameAsCaption) {
  DropFixture f;
  f.t->bar.Dragging = true;
  f.t->CurrentItem = 1;
  ShellLink link;
  link.target = "C:\\Tools\\editor.exe";
  link.arguments = "-n";
  link.workingFolder = "C:\\Work";
  f.fake.PutFile("C:\\Links\\keep.txt", "");
  // If this failed, the drop would take the unreadable path and add the .lnk file itself.
  ASSERT_TRUE(f.fake.shellLinks.Create("C:\\Links\\My Editor.lnk", link));
  DropData data;
  data.files = {"C:\\Links\\My Editor.lnk"};
  DropOnBar(*f.t, &data, 0);
  const Item& item = f.t->items[1];
  EXPECT_EQ(item.Tooltip, "My Editor");
  EXPECT_EQ(item.Programma, "C:\\Tools\\editor.exe");
  EXPECT_EQ(item.Parameters, "-n");
  EXPECT_EQ(item.Werkmap, "C:\\Work");
}

// A dropped shortcut to a shortcut becomes the item of the chain's end; a
// chain that comes back to itself is added as the dropped file.
TEST(DropPlacing, AShortcutChainIsFollowedToItsEndAndALoopIsAddedAsTheFile) {
  for (bool loops : {false, true}) {
    SCOPED_TRACE(loops ? "loop" : "chain");
    DropFixture f;
    f.t->bar.Dragging = true;
    f.t->CurrentItem = 1;
    f.fake.PutFile("C:\\Links\\keep.txt", "");
    ShellLink a, b;
    a.target = "C:\\Links\\B.lnk";
    a.arguments = "-a";
    b.target = loops ? "C:\\Links\\A.lnk" : "C:\\Tools\\editor.exe";
    b.arguments = "-b";
    ASSERT_TRUE(f.fake.shellLinks.Create("C:\\Links\\A.lnk", a));
    ASSERT_TRUE(f.fake.shellLinks.Create("C:\\Links\\B.lnk", b));
    DropData data;
    data.files = {"C:\\Links\\A.lnk"};
    DropOnBar(*f.t, &data, 0);
    const Item& item = f.t->items[1];
    EXPECT_EQ(item.Tooltip, "A");
    EXPECT_EQ(item.Programma, loops ? "C:\\Links\\A.lnk" : "C:\\Tools\\editor.exe");
    // Only the last link of the chain supplies the arguments: A to B to editor.exe gives "-b", and
    // A's "-a" is dropped. In a loop neither link's arguments are used.
    EXPECT_EQ(item.Parameters, loops ? "" : "-b");
  }
}

struct InternalCase {
  const char* name;
  const char* before;
  int source;
  int currentItem;
  bool copy;
  const char* after;
  int insertSide = insert_side::BeforeButton;
};

// A move leaves a gap at the source instead of closing the bar up: A moved from slot 1 to slot 3
// pushes C to slot 4 and gives ".BAC". A copy keeps the original, which may itself be pushed on: C
// copied to slot 1 ends up in slots 1 and 4.
TEST(DropPlacing, AButtonDroppedOnTheBarMovesOrCopiesIt) {
  const InternalCase cases[] = {
      {"dropped on itself", "ABC.......", 2, 2, false, "ABC......."},
      {"moved before the third button", "ABC.......", 1, 3, false, ".BAC......"},
      {"copied before the first", "ABC.......", 3, 1, true, "CABC......"},
      {"moved beyond the last from the first", "ABC.......", 1, 1, false, ".BC......A", insert_side::AfterLast},
  };
  for (const InternalCase& c : cases) {
    SCOPED_TRACE(c.name);
    DropFixture f;
    FillBar(f, 1, c.before);
    // The item to place is read from the drag slot, so it is filled first; DragSource tells which
    // slot the item came from.
    f.t->items.CopyItem(c.source, f.t->items.DragSlot());
    f.t->drop.DragSource = c.source;
    f.t->bar.DragCopy = c.copy;
    f.t->bar.Dragging = true;
    f.t->CurrentItem = c.currentItem;
    f.t->drop.InsertSide = c.insertSide;
    DropOnBar(*f.t, nullptr, f.t->items.DragSlot());
    EXPECT_EQ(BarLetters(f, 1), c.after);
  }
}

// Slot 13 is the third of bar 2, which has no room. The source may not be emptied when placing
// fails, or B would be lost from both bars.
TEST(DropPlacing, AButtonMovedOntoAFullBarStaysWhereItWas) {
  DropFixture f;
  FillBar(f, 1, "ABC.......");
  FillBar(f, 2, "KLMNOPQRST");
  f.t->items.CopyItem(2, f.t->items.DragSlot());
  f.t->drop.DragSource = 2;
  f.t->bar.Dragging = true;
  f.t->CurrentBar = 2;
  f.t->CurrentItem = 13;
  DropOnBar(*f.t, nullptr, f.t->items.DragSlot());
  EXPECT_EQ(BarLetters(f, 1), "ABC.......");
  EXPECT_EQ(BarLetters(f, 2), "KLMNOPQRST");
  EXPECT_TRUE(f.t->drop.BarFull);
}

// Neither Dragging nor PasteState is set here, so a file that would otherwise land in slot 1
// leaves the bar empty.
TEST(DropPlacing, NothingHappensWithoutADragOrAPaste) {
  DropFixture f;
  const DropData data = Files("x");
  DropOnBar(*f.t, &data, 0);
  EXPECT_EQ(BarLetters(f, 1), "..........");
}

}  // namespace
}  // namespace tovrek
