// A program with a folder item and popup menus driven by the fake's
// scripts: which cascades the user opens and which entry is chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/build_popup.h"
#include "launch_fixture.h"

namespace tovrek {

inline std::string MenuModule() {
  std::string m = LaunchModule();
  const size_t at = m.find("228 ");
  m.insert(at, "159 More\r\n160 Open\r\n");
  return m;
}

class MenuFixture : public LaunchFixture {
 public:
  MenuFixture() {
    fake.PutFile(kTestModule, MenuModule());
    t->language.SetFile(kTestModule);
    fake.system.driveTypes['C'] = drive::Fixed;
  }

  cPopupMenu& cP() { return *t->popup.cP; }

  // Entries are named by a function, since cascades are filled while the
  // menu is open: the entry captioned `caption` under `parent`.
  int Find(const std::string& caption, int parent = 0) {
    for (int i = 1; i <= cP().Count(); ++i)
      if (cP().ItemParentIndex(i) == parent && cP().Caption(i) == caption) return i;
    return 0;
  }
  std::vector<std::string> Captions(int parent = 0) {
    std::vector<std::string> out;
    for (int i = 1; i <= cP().Count(); ++i)
      if (cP().ItemParentIndex(i) == parent) out.push_back(cP().Caption(i));
    return out;
  }

  // The next menu: the user opens the cascades of the entries `opened`
  // names, in order, then chooses (0: nothing) or right-clicks the entry
  // `chosen` names.
  using Pick = std::function<int()>;
  void Script(std::vector<Pick> opened, Pick chosen, bool rightClick = false) {
    fake.menus.scripts.push_back([this, opened, chosen, rightClick](FakeMenus& m, MenuSink& sink, const MenuTrack&) {
      for (const Pick& p : opened) m.Open(sink, cP().SubMenuOf(p()));
      const int e = chosen ? chosen() : 0;
      if (e == 0) return 0u;
      sink.Select(cP().IDForItem(e), cP().Entry(e)->menu, false);
      if (rightClick) {
        sink.RightButton();
        return 0u;
      }
      return cP().IDForItem(e);
    });
  }
  Pick Entry(const std::string& caption, Pick parent = nullptr) {
    return [this, caption, parent] { return Find(caption, parent ? parent() : 0); };
  }
  Pick FirstChild(Pick parent) {
    return [parent] { return parent() + 1; };
  }
};

}  // namespace tovrek
