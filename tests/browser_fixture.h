// A program with the shipped texts and a few folders to browse, for the
// tests of the file browser and the dialogs that open it.
#pragma once

#include <functional>
#include <string>

#include "dialogs/file_browser.h"
#include "fixture.h"

namespace tovrek {

class BrowserFixture : public TovrekFixture {
 public:
  BrowserFixture() {
    fake.PutFile(kTestModule, ShippedModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.OsKind = 3;
    t->paths.UserFolder = "C:\\Tovrek\\Guest (Tovrek)";
    t->options.OptionsFile = "C:\\Tovrek\\Guest (Tovrek)\\Tovrek.cfg";
    for (const char* f : {"a.mp3", "b.wav", "c.mid", "list.qpl", "notes.txt"}) fake.PutFile(std::string("C:\\Music\\") + f, "x");
    fake.PutFile("C:\\Music\\old.m3u", "C:\\Music\\a.mp3\r\n#comment\r\n");
    fake.PutFile("C:\\Music\\Sub\\d.mp3", "x");
    fake.PutFile("C:\\Apps\\tool.exe", "x");
    fake.PutFile("C:\\Apps\\run.bat", "x");
    fake.PutFile("C:\\root.exe", "x");
    fake.files.CreateFolder(t->paths.UserFolder);
    t->paths.ItemsFile = t->paths.UserFolder + "\\Main.ini";
  }

  // Runs the browser for a request; `act` is what the user does in it.
  BrowseAnswer RunBrowse(const BrowseRequest& r, std::function<void(FrmBladeren&)> act) {
    fake.forms.scripts["FrmBladeren"] = [act](Form& form) { act(static_cast<FrmBladeren&>(form)); };
    return Browse(*t, r);
  }

  // A click on the file `name` of the list in use.
  static void ClickFile(FrmBladeren& b, const std::string& name) {
    Control& list = b.FileList();
    for (size_t i = 0; i < list.list.size(); ++i)
      if (list.list[i] == name) list.listIndex = static_cast<int>(i);
    list.onClick();
  }
  static void Press(FrmBladeren& b, const std::string& name, int index = -1) { b(name, index).onClick(); }
  static void Enter(Control& c) {
    int key = 13;
    c.onKeyDown(key, 0);
  }
};

}  // namespace tovrek
