// A web address dropped onto the bar: the name prompt, the name test and
// the web shortcut it writes.
#include <gtest/gtest.h>

#include <deque>

#include "bar/drop_on_bar.h"
#include "bar/web_address_drop.h"
#include "drop_fixture.h"

namespace tovrek {
namespace {

// Drives web address drops on the bar from dropped text to the finished shortcut file and item. A
// test queues its answers in names before calling DropText, because the scripted name prompt runs
// inside that call and takes one answer each time it opens.
class WebDrop : public DropFixture, public ::testing::Test {
 public:
  WebDrop() {
    fake.forms.scripts["FrmParameters"] = [this](Form& prompt) {
      ++prompts;
      // Once the queue is empty the prompt answers with an empty name, which ends the drop, so a
      // name that keeps being refused cannot ask forever.
      prompt("TxtParameters").text = names.empty() ? std::string() : names.front();
      if (!names.empty()) names.pop_front();
      prompt("CmdOK").onClick();
    };
    t->bar.Dragging = true;
    // The drop fills this item, which is why the tests look at items[1].
    t->CurrentItem = 1;
  }
  void DropText(const std::string& text) {
    DropData data;
    data.offersText = data.textRead = true;
    data.text = text;
    DropOnBar(*t, &data, 0);
  }
  std::string UrlFile(const std::string& name) { return std::string(kDropUserFolder) + "\\" + name + ".url"; }

  std::deque<std::string> names;
  int prompts = 0;
};

// Only the first line of the text becomes the URL; the IconFile line must not reach the shortcut
// as a key of its own. The name loses its outer spaces.
TEST_F(WebDrop, AnAddressAsksANameAndBecomesAWebShortcutItem) {
  names = {"  Example  "};
  DropText("http://example.com/a\r\nIconFile=\\\\host\\share\\x.ico\r\n");
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(fake.FileContent(UrlFile("Example")), "[InternetShortcut]\r\nURL=http://example.com/a\r\n");
  const Item& item = t->items[1];
  EXPECT_EQ(item.Tooltip, "Example");
  EXPECT_EQ(item.Programma, UrlFile("Example"));
  EXPECT_EQ(item.Werkmap, kDropUserFolder);
  EXPECT_EQ(t->bar.OLEDropMode, 1);
}

TEST_F(WebDrop, WhatCountsAsAWebAddress) {
  struct Case {
    const char* text;
    bool read;
    bool address;
  } cases[] = {{"www.example.com", true, true}, {"me@example.com", true, true}, {"ftp://host", true, true},
               {"WWW.EXAMPLE.COM", true, false}, {"plain words", true, false}, {"", false, true}};
  for (const Case& c : cases) {
    DropData d;
    d.offersText = true;
    d.textRead = c.read;
    d.text = c.text;
    EXPECT_EQ(IsWebAddressDrop(d), c.address) << c.text;
  }
}

// prompts adds up over both drops: the blank name costs one prompt, and the second drop adds none.
TEST_F(WebDrop, AnEmptyNameOrAnEmptyAddressEndsTheDropUnchanged) {
  names = {"   "};
  DropText("www.example.com");
  EXPECT_EQ(prompts, 1);
  DropText(" \r\nwww.second.line");
  EXPECT_EQ(prompts, 1);  // no address on the first line: no name is asked
  EXPECT_TRUE(t->items[1].Tooltip.empty());
  EXPECT_TRUE(fake.files.List(kDropUserFolder, "*.url").empty());
}

// No leads back to the name prompt, so the same name is asked and questioned twice before Yes
// overwrites the file.
TEST_F(WebDrop, AnExistingShortcutIsReplacedOnlyAfterYes) {
  fake.PutFile(UrlFile("Home"), "old");
  names = {"Home", "Home"};
  fake.boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
  DropText("www.example.com");
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(BoxesWith(t->Text(134) + "\r" + t->Text(135)), 2);
  EXPECT_EQ(fake.FileContent(UrlFile("Home")), "[InternetShortcut]\r\nURL=www.example.com\r\n");
}

// The first five names each show text 287 and ask again; the sixth, "Language.tvk", is accepted,
// giving six prompts and five boxes.
TEST_F(WebDrop, UnusableNamesAreAskedAgainAndFilesOfTheProgramFolderAreNeverTouched) {
  fake.PutFile("C:\\Tovrek\\Language.tvk", "C:\\Tovrek\\Language\\TovrekEnglish.mnu\r\n");
  names = {"a/b", "...", "COM1", "nul.txt", "Line\x01Break", "Language.tvk"};
  DropText("www.example.com");
  EXPECT_EQ(prompts, 6);
  EXPECT_EQ(BoxesWith(t->Text(287)), 5);
  // The name test left the file of that name in the program folder alone.
  EXPECT_EQ(fake.FileContent("C:\\Tovrek\\Language.tvk"), "C:\\Tovrek\\Language\\TovrekEnglish.mnu\r\n");
  EXPECT_EQ(t->items[1].Tooltip, "Language.tvk");
  // A fresh name's test file goes again.
  names = {"Fresh"};
  t->bar.Dragging = true;
  DropText("www.fresh.example");
  EXPECT_FALSE(fake.files.Exists("C:\\Tovrek\\Fresh"));
  EXPECT_TRUE(fake.files.Exists(UrlFile("Fresh")));
}

TEST_F(WebDrop, AShortcutThatCannotBeWrittenShowsText121AndAddsNothing) {
  names = {"Example"};
  // Holding the target file makes the write fail after the name has been accepted.
  fake.files.held = {UrlFile("Example")};
  DropText("www.example.com");
  EXPECT_TRUE(t->drop.DropFailed);
  EXPECT_EQ(BoxesWith(t->Text(121)), 1);
  EXPECT_TRUE(t->items[1].Tooltip.empty());
}

}  // namespace
}  // namespace tovrek
