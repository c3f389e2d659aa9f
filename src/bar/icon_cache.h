// The icons of the bar's buttons, one per slot, kept from one show to the
// next: making an icon opens and maps its file, which is most of what a
// show used to cost. The icons are made when the items are read, and made
// again at a show when what an icon comes from has changed (an edited,
// dropped, deleted or swapped item, a new icon file or index, the other
// size); the old one is destroyed then, and every one at exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bar/icon_extract.h"

namespace tovrek {

class Tovrek;

class IconCache {
 public:
  // The icon of a button at `slot`, chosen as ChooseIcon chooses; null when
  // none is drawn. The path of a program without icon file is tested on
  // every call, so a missing program shows no icon at once and its icon is
  // made again when it is back.
  const Icon* ForSlot(Tovrek& t, int slot, const std::string& file, int index, bool fromIconFile, IconRequest size);
  // Destroys every icon.
  void Clear() {
    slots_.clear();
    ++made_;
  }
  // Grows each time an icon is made or destroyed, so that a kept painting
  // can tell that an icon it drew may have gone.
  uint64_t Made() const { return made_; }
  // The icons held now that are destroyed with the cache (the shared
  // playlist icon is only borrowed), for tests and benchmarks.
  int Count() const;

 private:
  struct Entry {
    std::string file;
    int index = 0;
    bool fromIconFile = false;
    IconRequest size;
    bool made = false;
    ChosenIcon icon;
  };
  std::vector<Entry> slots_;  // by slot
  uint64_t made_ = 0;
};

// Makes the icons of every item of the table at the bar's icon size (a
// scaled spacer whose drawn size asks for the other variant gets it at its
// first show).
void MakeBarIcons(Tovrek& t);

}  // namespace tovrek
