// A program ready to launch items: a user and group, the launcher's texts,
// the program folder as the current folder, and items put into slots.
#pragma once

#include <string>
#include <vector>

#include "actions/launch.h"
#include "core/mixer.h"
#include "fixture.h"

namespace tovrek {

inline constexpr const char* kLaunchItemsFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.ini";
inline constexpr const char* kLaunchSavedItems = "C:\\Tovrek\\Saved items.tvk";

// The texts the launcher shows, in ascending order.
inline std::string LaunchModule() {
  return "102 The item could not be started.\r\n"
         "103 Error number reported by Windows:\r\n"
         "111 (inactive)\r\n"
         "112 - user\r\n"
         "117 will be deleted. Are you sure?\r\n"
         "118 cannot be found.\r\n"
         "119 The working folder of this item cannot be found.\r\n"
         "120 is starting . . .\r\n"
         "130 This item asks to switch the bar off,\r\n"
         "131 but there is no tray icon.\r\n"
         "132 The bar stays on.\r\n"
         "142 Spacer\r\n"
         "180 Its program is a shortcut that leads back to itself.\r\n"
         "181 Its program or working folder is the name of a device.\r\n"
         "143 Do you want to open the item editor?\r\n"
         "144 Bar\r\n"
         "150 Saved items.tvk\r\n"
         "175 Mode kept, cannot write \r\n"
         "228 Help\r\n"
         "701 Parameters for\r\n"
         "702 Parameters for this start:\r\n"
         "703 &OK\r\n"
         "704 New web shortcut\r\n"
         "705 Name of the web shortcut:\r\n"
         "706 &Cancel\r\n"
         "708 The text cannot hold \"><\".\r\n"
         "999 Tovrek\r\n";
}

class LaunchFixture : public TovrekFixture {
 public:
  LaunchFixture() {
    fake.PutFile(kTestModule, LaunchModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.OsKind = 3;
    KnowMixer(*t, true);
    t->core.TwipsPerPixel = 15;
    t->core.ScreenWidth = 1024;
    t->core.ScreenHeight = 768;
    MenuPaths& p = t->paths;
    p.UserName = "Guest";
    p.GroupName = "Main";
    p.UserFolder = "C:\\Tovrek\\Guest (Tovrek)";
    p.ItemsFile = kLaunchItemsFile;
    p.ItemsBackupFile = "C:\\Tovrek\\Guest (Tovrek)\\Main.bak";
    p.SavedItemsFile = kLaunchSavedItems;
    fake.PutFile(kLaunchItemsFile, "; no items yet\r\n");
    t->items.Init(10);
    for (int b = 1; b <= 8; ++b) t->options.BarName[static_cast<size_t>(b)] = "Bar &" + std::to_string(b);
    t->options.StartLogo = 1;  // no splash and no pause, unless a test asks for them
    fake.files.SetCurrentFolder(kAppFolder);
    fake.shell.trayShown = true;
    t->CurrentBar = 1;
  }

  // An item whose program is a file that exists (unless told otherwise).
  Item& Put(int slot, const std::string& program, const std::string& caption, bool exists = true) {
    Item& item = t->items[slot];
    item.Programma = program;
    item.Tooltip = caption;
    if (exists) fake.PutFile(program, "");
    t->items.RecountBars();
    return item;
  }
  void MakeFolder(const std::string& folder) { fake.PutFile(folder + "\\keep.txt", ""); }

  // NeemActie on a slot.
  void Act(int slot, int shift, int button = 1) {
    t->CurrentItem = slot;
    NeemActie(*t, button, 0, 0, shift);
  }

  const std::vector<FakeShell::Executed>& Executed() const { return fake.shell.executed; }
  const std::vector<FakeBoxes::Shown>& Boxes() const { return fake.boxes.shown; }
  bool PollOn() { return fake.clock.IsOn(TimerId::Poll); }
  // The next shell start starts a program that runs for `runsForMs`.
  void StartsChild(int64_t runsForMs, uint32_t exitCode) {
    fake.shell.onExecute = [this, runsForMs, exitCode] { fake.processes.StartChild(runsForMs, exitCode); };
  }
};

}  // namespace tovrek
