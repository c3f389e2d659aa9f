#include "bar/icon_cache.h"

#include "bar/bar_painting.h"
#include "core/tovrek.h"

namespace tovrek {

const Icon* IconCache::ForSlot(Tovrek& t, int slot, const std::string& file, int index, bool fromIconFile,
                               IconSize size) {
  if (slot < 0) return nullptr;
  const size_t at = static_cast<size_t>(slot);
  if (at >= slots_.size()) slots_.resize(at + 1);
  Entry& e = slots_[at];
  if (!fromIconFile && PathMissing(t, file)) {
    e = Entry();
    return nullptr;
  }
  if (!e.made || e.file != file || e.index != index || e.fromIconFile != fromIconFile || e.size != size) {
    e.icon = ChosenIcon();  // the old icon goes before the new one is made
    e.icon = ChooseIcon(t, file, index, fromIconFile, size);
    e.file = file;
    e.index = index;
    e.fromIconFile = fromIconFile;
    e.size = size;
    e.made = true;
  }
  return e.icon.Get();
}

int IconCache::Count() const {
  int count = 0;
  for (const Entry& e : slots_)
    if (e.icon.Owned()) ++count;
  return count;
}

}  // namespace tovrek
