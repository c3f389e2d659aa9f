// A program with a menu set up and the shipped English texts, for the tests
// of dropping onto the bar, the item editor, the saved items and the item
// check.
#pragma once

#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/text_helpers.h"
#include "fixture.h"

namespace tovrek {

inline constexpr const char* kDropUserFolder = "C:\\Tovrek\\Guest (Tovrek)";
inline constexpr const char* kDropItemsFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.ini";
inline constexpr const char* kDropSavedItems = "C:\\Tovrek\\Saved items.tvk";

class DropFixture : public TovrekFixture {
 public:
  DropFixture() {
    fake.PutFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu", ShippedModule());
    t->language.SetFile("C:\\Tovrek\\Language\\TovrekEnglish.mnu");
    t->core.AppFolder = kAppFolder;
    t->core.TwipsPerPixel = 15;
    KnowMixer(*t, true);
    MenuPaths& p = t->paths;
    p.UserName = "Guest";
    p.GroupName = "Main";
    p.UserFolder = kDropUserFolder;
    p.ItemsFile = kDropItemsFile;
    p.ItemsBackupFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.bak";
    p.SavedItemsFile = kDropSavedItems;
    fake.PutFile(kDropItemsFile, "; no items yet\r\n");
    t->items.Init(10);
    for (int b = 1; b <= 8; ++b) t->options.BarName[static_cast<size_t>(b)] = "Bar &" + std::to_string(b);
    t->options.StartLogo = 1;
    fake.files.SetCurrentFolder(kAppFolder);
    fake.clock.Start(TimerId::Poll, 50);
    t->CurrentBar = 1;
  }

  Item& Put(int slot, const std::string& caption, bool exists = true) {
    Item& item = t->items[slot];
    item.Programma = "C:\\Apps\\" + caption + ".exe";
    item.Tooltip = caption;
    if (exists) fake.PutFile(item.Programma, "");
    t->items.RecountBars();
    return item;
  }

  // The captions of a range of slots, "" for an empty one.
  std::vector<std::string> Captions(int from, int to) {
    std::vector<std::string> out;
    for (int s = from; s <= to; ++s) out.push_back(t->items[s].Tooltip);
    return out;
  }

  // Texts of the message boxes shown so far.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (const auto& b : fake.boxes.shown) out.push_back(b.text);
    return out;
  }
  int BoxesWith(const std::string& text) {
    int n = 0;
    for (const auto& b : fake.boxes.shown) n += b.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace tovrek
