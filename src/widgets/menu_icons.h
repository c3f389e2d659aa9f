// The icons of a popup menu's entries, in the order they were added: an
// entry's icon index is its position here.
#pragma once

#include <memory>
#include <vector>

#include "platform/drawing.h"

namespace tovrek {

class MenuIconList {
 public:
  explicit MenuIconList(int size = 16) : size_(size) {}
  MenuIconList(const MenuIconList&) = delete;
  MenuIconList& operator=(const MenuIconList&) = delete;

  // Takes an icon the list destroys with itself; a null icon keeps its place
  // empty, so the indexes of later icons stay right.
  int Add(std::unique_ptr<Icon> icon) {
    icons_.push_back(icon.get());
    owned_.push_back(std::move(icon));
    return Count() - 1;
  }
  // An icon someone else owns (the program's own, the playlist icon).
  int AddShared(const Icon* icon) {
    icons_.push_back(icon);
    owned_.emplace_back();
    return Count() - 1;
  }
  // Forgets every icon from position `count` on, destroying those it owns:
  // the entries that showed them are gone.
  void Truncate(int count) {
    if (count < 0 || count >= Count()) return;
    icons_.resize(static_cast<size_t>(count));
    owned_.resize(static_cast<size_t>(count));
  }
  int Count() const { return static_cast<int>(icons_.size()); }
  // Null for an index out of range or an empty place.
  const Icon* Get(int index) const {
    return index >= 0 && index < Count() ? icons_[static_cast<size_t>(index)] : nullptr;
  }
  int IconSize() const { return size_; }

 private:
  int size_;
  std::vector<const Icon*> icons_;
  std::vector<std::unique_ptr<Icon>> owned_;  // by position; empty for a shared icon
};

}  // namespace tovrek
