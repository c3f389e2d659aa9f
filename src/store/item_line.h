// The line of one item, as every file that holds items stores it: 16 fields
// joined by "><", without a separator before the first or after the last.
#pragma once

#include <string>
#include <string_view>

#include "store/item.h"

namespace tovrek {

// What a parsed line contributed, for the counters of the whole-file read.
struct ItemLineFacts {
  bool programmaSet = false;  // field 2 gave a non-empty Programma
  bool spacerSet = false;     // field 13 gave a non-zero Spatie
};

// The item's line, without a line end. Texts are guarded on the way out
// (GuardedFieldText), so no field ever holds the separator and the line
// reads back into the same slots.
std::string ItemLine(const Item& item);

// Parses one line into `item`, field by field; fields the line does not
// reach keep what the item held. Leading and trailing blanks of the line do
// not matter. True when the line gave a non-empty Programma.
bool ParseItemLine(const std::string& line, Item& item, ItemLineFacts* facts = nullptr);

// A trimmed line that is empty or begins with ";" is a comment in an items
// file: it is skipped and does not use up a slot.
bool IsItemComment(std::string_view line);

// Why a text cannot be stored in an item field as it stands.
enum class FieldTextProblem {
  None,
  HoldsSeparator,   // "><" would split the field
  HoldsLineEnd,     // CR or LF would split the line
  CommentCaption,   // a caption whose first character is ";" makes the line a comment
};

// For forms that take text into an item or into a name: the problem with
// `text`, so that the form can refuse it with a clear message.
FieldTextProblem CheckFieldText(std::string_view text, bool isCaption);

// The text as the writer stores it: "><" becomes "> <", CR and LF become
// blanks and, for a caption, a leading ";" becomes ",".
std::string GuardedFieldText(std::string_view text, bool isCaption);

}  // namespace tovrek
