// A program with a user, a group and a few texts, whose bars are shown with
// the pointer resting on them, for the tests of keyboard and mouse
// navigation and of the hot keys. The poll timer runs.
#pragma once

#include <string>

#include "bar_fixture.h"

namespace tovrek {

inline constexpr const char* kNavModule = "C:\\Tovrek\\Language\\TovrekNav.mnu";
inline constexpr const char* kNavUserFolder = "C:\\Tovrek\\Guest (Tovrek)";

class NavFixture : public BarFixture {
 public:
  NavFixture() {
    fake.PutFile(kNavModule,
                 "114  is moved\r\n117  will be deleted.\r\n120  starts\r\n142 Spacer\r\n144 Bar\r\n"
                 "150 Saved items.tvk\r\n999 Tovrek\r\n");
    t->language.SetFile(kNavModule);
    t->core.AppFolder = kAppFolder;
    MenuPaths& p = t->paths;
    p.UserName = "Guest";
    p.GroupName = "Main";
    p.BasisMenu = "Guest/Main";
    p.UserFolder = kNavUserFolder;
    p.ItemsFile = std::string(kNavUserFolder) + "\\Main.ini";
    p.ItemsBackupFile = std::string(kNavUserFolder) + "\\Main.bak";
    p.SavedItemsFile = "C:\\Tovrek\\Saved items.tvk";
    fake.PutFile(p.ItemsFile, "");
    ComputeBarMetrics(*t);
  }

  // An item named after its letter: caption "a", program "C:\Apps\a.exe".
  Item& PutNamed(int slot, const std::string& name) {
    Item& item = Put(slot, "C:\\Apps\\" + name + ".exe");
    item.Tooltip = name;
    return item;
  }

  // Lays out and paints a bar afresh, with the pointer resting on it as
  // the poll loop last saw it.
  void Show(int bar) {
    t->bar.BarShown = false;
    t->bar.KeyboardActive = false;
    ShowBar(bar);
    const PixelBox b = Box(BarWindow::FrmTovrek);
    fake.input.cursor = {b.left + 1, b.top + 1};
    t->poll.LastPointer = fake.input.cursor;
  }

  void Key(int key, int shift = 0) { fake.barWindows.Key(BarWindow::PicIcoon, KeyAction::Down, key, shift); }
  void BarKey(int key, int shift = 0) { fake.barWindows.Key(BarWindow::FrmTovrek, KeyAction::Down, key, shift); }
  void BoxMouse(MouseAction action, int button, int shift = 0) {
    fake.barWindows.Mouse(BarWindow::PicIcoon, {action, button, shift, 60, 60});
  }
  void BarMouse(MouseAction action, int button, int x, int y) {
    fake.barWindows.Mouse(BarWindow::FrmTovrek, {action, button, 0, x, y});
  }

  int Launches() const { return static_cast<int>(fake.shell.executed.size()); }
  std::string LastLaunched() const { return fake.shell.executed.empty() ? "" : fake.shell.executed.back().file; }
};

}  // namespace tovrek
