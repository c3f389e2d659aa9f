/*
 * Keeps one icon entry per slot and remakes it only when the file, index, source or size it was
 * made from differs. MakeBarIcons fills the entries ahead through ForSlot, whose pointer is
 * borrowed from the entry. Each remake or drop raises the count that Made reports.
 */
#include "bar/icon_cache.h"

#include "bar/bar_painting.h"
#include "bar/icon_extract.h"
#include "core/tovrek.h"

namespace tovrek {

const Icon* IconCache::ForSlot(Tovrek& t, int slot, const std::string& file, int index, bool fromIconFile,
                               IconRequest size) {
  if (slot < 0) return nullptr;
  const size_t at = static_cast<size_t>(slot);
  if (at >= slots_.size()) slots_.resize(at + 1);
  Entry& e = slots_[at];
  if (!fromIconFile && PathMissing(t, file)) {
    // Only an entry that was made counts as a change, so a program that stays missing does not
    // raise the count at every call. The reset entry has made false, which forces a new icon once
    // the path is back.
    if (e.made) ++made_;
    e = Entry();
    return nullptr;
  }
  // A file that gave no icon is asked again, as at every show before.
  if (!e.made || !e.icon || e.file != file || e.index != index || e.fromIconFile != fromIconFile || e.size != size) {
    ++made_;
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

void MakeBarIcons(Tovrek& t) {
  const IconRequest size = BarIconRequest(t, t.geometry.px.icon);
  for (int s = 1; s <= t.items.SlotCount(); ++s) {
    const Item& item = t.items[s];
    if (item.Programma.empty()) continue;
    t.icons.ForSlot(t, s, item.Icoon.empty() ? item.Programma : item.Icoon, item.IcoonIndex, !item.Icoon.empty(),
                    size);
  }
}

int IconCache::Count() const {
  int count = 0;
  for (const Entry& e : slots_)
    if (e.icon.Owned()) ++count;
  return count;
}

}  // namespace tovrek
