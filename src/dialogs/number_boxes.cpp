/*
 * Holds the limits of the numeric option boxes and turns whatever is typed into a value within
 * them. NumberBoxIndex finds a row by the control's name, and CorrectNumberBox applies a row to a
 * text without touching any control, leaving it to the caller to use the result.
 */
#include "dialogs/number_boxes.h"

#include <cstring>

#include "core/text_helpers.h"

namespace tovrek {

// A row's position must equal its scrollIndex, since callers use one number for both. The
// character limit has to leave room for a minus sign: -99 needs 3.
const NumberBox kNumberBoxes[kNumberBoxCount] = {
    {"TxtAnimatie", 0, 1, 999, 3, false, false},        {"TxtIcoGrootte", 1, 1, 99, 2, false, false},
    {"TxtMax", 2, 1, 99, 2, false, false},              {"TxtWerkAfstand", 3, 0, 9, 1, false, true},
    {"TxtHoek", 4, 0, 999, 3, false, true},             {"TxtGevoeligheid", 5, 0, 999, 3, false, true},
    {"TxtFocus", 6, 1, 9, 1, false, false},             {"TxtPictoRuimte", 7, -7, 25, 2, true, false},
    {"TxtScheidingRuimte", 8, -99, 0, 3, true, false},  {"TxtTrayIcoon", 9, 0, 4, 1, false, false},
    {"TxtHerstartInterval", 10, 1, 999, 3, false, false}, {"TxtKolomBreedte", 11, 0, 999, 3, false, true},
};

int NumberBoxIndex(const std::string& name) {
  for (int i = 0; i < kNumberBoxCount; ++i)
    if (name == kNumberBoxes[i].name) return i;
  return -1;
}

NumberBoxValue CorrectNumberBox(const NumberBox& box, const std::string& typed) {
  int64_t v = LeadingNumber(typed);
  // "-12" in TxtHoek becomes 12, but in TxtPictoRuimte it stays negative and is raised to -7.
  // "1500" in TxtAnimatie is lowered to 999.
  if (!box.keepsSign && v < 0) v = -v;
  if (v < box.minimum) v = box.minimum;
  if (v > box.maximum) v = box.maximum;
  NumberBoxValue out;
  // The cast can't lose anything, because the value already lies within two int limits.
  out.value = static_cast<int>(v);
  out.text = std::to_string(out.value);
  out.movesScroll = !(box.zeroStaysOnScroll && out.value <= 0);
  return out;
}

}  // namespace tovrek
