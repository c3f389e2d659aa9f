// The number boxes of the options dialog and the one rule every one of
// them follows while it is typed in.
#pragma once

#include <string>

namespace tovrek {

struct NumberBox {
  const char* name;  // the text box; its scroll bar is HScroll(scrollIndex)
  int scrollIndex;
  int minimum, maximum;  // the scroll bar's range
  int characters;        // what the box takes at most
  bool keepsSign;        // the spacing boxes
  bool zeroStaysOnScroll;  // a 0 leaves the scroll bar where it was
};

inline constexpr int kNumberBoxCount = 12;
// In the order of their scroll bars, HScroll(0) to HScroll(11).
extern const NumberBox kNumberBoxes[kNumberBoxCount];

// The index of a box by its name; -1 for none.
int NumberBoxIndex(const std::string& name);

// A box's text after a change: the number it starts with (its absolute
// value unless the box keeps the sign), held to the box's range, so that 0
// becomes 1 where the range starts at 1.
struct NumberBoxValue {
  std::string text;
  int value = 0;
  bool movesScroll = true;  // whether the scroll bar takes the value
};
NumberBoxValue CorrectNumberBox(const NumberBox& box, const std::string& typed);

}  // namespace tovrek
