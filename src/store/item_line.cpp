#include "store/item_line.h"

#include <cmath>

#include "core/text_helpers.h"

namespace tovrek {

namespace {

constexpr int kFieldCount = 16;
constexpr size_t kHotKeyWidth = 8;

// Fields 7 to 14 hold one digit each: the record's 8-bit fields in the
// line's order (Spatie comes before Diepte).
uint8_t* DigitField(Item& item, int field) {
  switch (field) {
    case 7: return &item.StartMode;
    case 8: return &item.Actief;
    case 9: return &item.VraagParameters;
    case 10: return &item.Gebruiker;
    case 11: return &item.Scherm;
    case 12: return &item.Resolutie;
    case 13: return &item.Spatie;
    case 14: return &item.Diepte;
    default: return nullptr;
  }
}

// The text fields 1..4, 6 and 15 in the line's order.
std::string* TextField(Item& item, int field) {
  switch (field) {
    case 1: return &item.Tooltip;
    case 2: return &item.Programma;
    case 3: return &item.Parameters;
    case 4: return &item.Icoon;
    case 6: return &item.Werkmap;
    case 15: return &item.Geluid;
    default: return nullptr;
  }
}

// The value of a one-digit field: its first character as a digit; any other
// character, or none, reads as 0.
uint8_t FirstDigit(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
  return static_cast<uint8_t>(text[0] - '0');
}

void StoreIconIndex(Item& item, std::string_view text) {
  const double v = LeadingDecimal(text);
  if (!std::isfinite(v)) return;  // far too large: leaves the field as it was
  AssignIfFits(item.IcoonIndex, RoundHalfEven(v));
}

std::string HotKeyText(std::string_view text) {
  std::string key(text.substr(0, kHotKeyWidth));
  key.resize(kHotKeyWidth, ' ');
  return key;
}

}  // namespace

bool IsItemComment(std::string_view line) {
  const std::string trimmed = Trim(line);
  return trimmed.empty() || trimmed[0] == ';';
}

FieldTextProblem CheckFieldText(std::string_view text, bool isCaption) {
  if (text.find(kListSeparator) != std::string_view::npos) return FieldTextProblem::HoldsSeparator;
  if (text.find_first_of("\r\n") != std::string_view::npos) return FieldTextProblem::HoldsLineEnd;
  if (isCaption) {
    const std::string trimmed = Trim(text);
    if (!trimmed.empty() && trimmed[0] == ';') return FieldTextProblem::CommentCaption;
  }
  return FieldTextProblem::None;
}

std::string GuardedFieldText(std::string_view text, bool isCaption) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n') c = ' ';
    // Breaking each "><" with a blank cannot make a new one.
    if (c == '<' && !out.empty() && out.back() == '>') out += ' ';
    out += c;
  }
  if (isCaption) {
    const size_t first = out.find_first_not_of(" \t");
    if (first != std::string::npos && out[first] == ';') out[first] = ',';
  }
  return out;
}

std::string ItemLine(const Item& item) {
  const std::string sep(kListSeparator);
  std::string line;
  line += GuardedFieldText(item.Tooltip, true) + sep;
  line += GuardedFieldText(item.Programma, false) + sep;
  line += GuardedFieldText(item.Parameters, false) + sep;
  line += GuardedFieldText(item.Icoon, false) + sep;
  line += std::to_string(item.IcoonIndex) + sep;
  line += GuardedFieldText(item.Werkmap, false) + sep;
  line += std::to_string(item.StartMode) + sep;
  line += std::to_string(item.Actief) + sep;
  line += std::to_string(item.VraagParameters) + sep;
  line += std::to_string(item.Gebruiker) + sep;
  line += std::to_string(item.Scherm) + sep;
  line += std::to_string(item.Resolutie) + sep;
  line += std::to_string(item.Spatie) + sep;
  line += std::to_string(item.Diepte) + sep;
  line += GuardedFieldText(item.Geluid, false) + sep;
  // The hot key is the last field and is read by width: only line ends
  // could harm it.
  std::string key = HotKeyText(item.Sneltoets);
  for (char& c : key)
    if (c == '\r' || c == '\n') c = ' ';
  line += key;
  return line;
}

bool ParseItemLine(const std::string& line, Item& item, ItemLineFacts* facts) {
  ItemLineFacts found;
  const std::string trimmed = Trim(line);
  std::string_view rest = trimmed;
  for (int field = 1; field <= kFieldCount; ++field) {
    if (field == kFieldCount) {
      item.Sneltoets = HotKeyText(rest);
      break;
    }
    const size_t sep = rest.find(kListSeparator);
    const bool separated = sep != std::string_view::npos;
    const std::string_view text = rest.substr(0, sep);
    if (uint8_t* digit = DigitField(item, field)) {
      // A one-digit field is taken whether or not a separator follows.
      *digit = FirstDigit(text);
      if (field == 7 && item.Programma.empty()) item.StartMode = start_mode::Normal;
      if (field == 13 && item.Spatie != 0) found.spacerSet = true;
    } else {
      // A text or number field counts only when a separator closes it.
      if (!separated) break;
      if (field == 5) {
        StoreIconIndex(item, text);
      } else {
        *TextField(item, field) = Trim(text);
        if (field == 2 && !item.Programma.empty()) found.programmaSet = true;
      }
    }
    if (!separated) break;
    rest = rest.substr(sep + kListSeparator.size());
  }
  if (facts) *facts = found;
  return found.programmaSet;
}

}  // namespace tovrek
