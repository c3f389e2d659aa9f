/*
 * Turns one numbered line of the options file into settings and back, driven by a table that pairs
 * each line number with a kind and, for most kinds, a member of Options. ReadOptionLine and
 * WriteOptionLine look up the same rule and switch on its kind, so both directions agree on which
 * setting a line holds. Nothing is kept between calls: all results go into the Options passed in
 * or the string returned. Lines must be read in ascending order, because the wallpaper folder's
 * line can override the one before it.
 */
#include "store/options_lines.h"

#include <array>
#include <vector>

#include "core/text_helpers.h"
#include "store/item_line.h"
#include "store/item_table.h"

namespace tovrek {

namespace {

// The kind selects the branch in both switches. A new kind needs a case in each: without one,
// reading ignores the line and writing leaves it blank.
enum class LineKind {
  Byte,          // u8
  Short,         // i16
  Text,          // the trimmed line
  TextList,      // 8 texts
  ByteList,      // 8 numbers
  SpacerIcon,    // file "/" index
  Restart,       // one ProgHerstart entry
  CdRoot,        // taken only as a drive root
  MenuIconSize,  // 16 or 32
  Wallpaper,     // a text; blank switches RandomWallpaper off
};

// At most one member pointer is set, the one the kind's branch dereferences; index counts only for
// Restart. SpacerIcon, CdRoot and MenuIconSize set none, since their branches name the fields
// themselves.
struct LineRule {
  LineKind kind;
  uint8_t Options::*byte = nullptr;
  int16_t Options::*shortValue = nullptr;
  std::string Options::*text = nullptr;
  BarTexts Options::*texts = nullptr;
  BarFlags Options::*flags = nullptr;
  int index = 0;
};

constexpr LineRule B(uint8_t Options::*m) { return {LineKind::Byte, m, nullptr, nullptr, nullptr, nullptr, 0}; }
constexpr LineRule S(int16_t Options::*m) { return {LineKind::Short, nullptr, m, nullptr, nullptr, nullptr, 0}; }
// The kind can be given because a Wallpaper line also stores a text and differs only in what a
// blank line does.
constexpr LineRule T(std::string Options::*m, LineKind kind = LineKind::Text) {
  return {kind, nullptr, nullptr, m, nullptr, nullptr, 0};
}
constexpr LineRule TL(BarTexts Options::*m) {
  return {LineKind::TextList, nullptr, nullptr, nullptr, m, nullptr, 0};
}
constexpr LineRule BL(BarFlags Options::*m) {
  return {LineKind::ByteList, nullptr, nullptr, nullptr, nullptr, m, 0};
}
constexpr LineRule R(int i) { return {LineKind::Restart, nullptr, nullptr, nullptr, nullptr, nullptr, i}; }
constexpr LineRule K(LineKind kind) { return {kind, nullptr, nullptr, nullptr, nullptr, nullptr, 0}; }

using O = Options;

// Line k of the file is kRules[k - 1].
const std::array<LineRule, kOptionLines> kRules = {{
    B(&O::BalkIcoon), B(&O::StartLogo), S(&O::Max), B(&O::IcoGrootte), S(&O::Hoek),              // 1-5
    S(&O::Gevoeligheid), B(&O::AutoActiveer), B(&O::WerkAfstand), TL(&O::BalkBitmap),             // 6-9
    TL(&O::KnopBitmap), B(&O::AnimatieAan), B(&O::Animatie), S(&O::AnimatieSnelheid),             // 10-13
    B(&O::WijzigStart), B(&O::Muisklik0), B(&O::GeenGeluid), B(&O::Muisklik1), B(&O::Focus1),     // 14-18
    B(&O::Focus2), K(LineKind::SpacerIcon), B(&O::Focus), B(&O::AutoSchik), BL(&O::Tile),         // 19-23
    B(&O::AutoCheck0), B(&O::AutoCheck1), T(&O::Muiswijzer), R(0), R(1), R(2),                    // 24-29
    B(&O::Knopkader), B(&O::Markeerkader), S(&O::PictoRuimte), S(&O::ScheidingRuimte),            // 30-33
    B(&O::Schaal), T(&O::MuziekSelectie), B(&O::MuziekStart), B(&O::MuziekRandom), B(&O::Focus0),  // 34-38
    K(LineKind::CdRoot), B(&O::SkipCdCheck), S(&O::Frequenties), B(&O::Muisklik2),                // 39-42
    B(&O::PopupMenus0), B(&O::PopupMenus2), B(&O::PopupMenus1), K(LineKind::MenuIconSize),        // 43-46
    B(&O::Menus1), B(&O::WindowsStandaardCursor), T(&O::Popup), B(&O::TrayIcoon),                 // 47-50
    B(&O::PopupMenus3), B(&O::Muisklik3), B(&O::GeenWindowsEindeSneltoets), B(&O::DialFlags),     // 51-54
    B(&O::Reload), S(&O::HerstartInterval), B(&O::SystemMenuColours), B(&O::RandomWallpaper),     // 55-58
    T(&O::WallpaperFolder, LineKind::Wallpaper), T(&O::Achtergrond), B(&O::DwellClick),           // 59-61
    B(&O::DwellDelay), S(&O::KolomBreedte), B(&O::HideTooltipStrip), S(&O::Trans),                // 62-65
    B(&O::Balkkader), B(&O::Monitor),                                                              // 66-67
}};

// The entries of a list line: the text before each "><", at most 8; the
// whole line for every bar when it has no separator at all.
std::vector<std::string> ListEntries(const std::string& line) {
  std::vector<std::string> parts = SplitList(line);
  if (parts.size() == 1) return std::vector<std::string>(kBarCount, parts.front());
  // A last entry without a closing separator is lost: "a><b" yields only "a".
  parts.pop_back();  // the text after the last separator
  if (parts.size() > static_cast<size_t>(kBarCount)) parts.resize(kBarCount);
  return parts;
}

void ReadSpacerIcon(Options& o, const std::string& line) {
  const size_t slash = line.find('/');
  // Without a slash the index keeps its earlier value; "x.dll/3" gives file "x.dll" and index 3.
  if (slash == std::string::npos) {
    o.SpatieIcoon = line;
    return;
  }
  o.SpatieIcoon = line.substr(0, slash);
  AssignIfFits(o.SpatieIcoonIndex, LeadingNumber(line.substr(slash + 1)));
}

// A drive root such as "E:\"; anything else leaves the drive as it was.
void ReadCdRoot(Options& o, const std::string& line) {
  // The length is tested first because compare throws when its start lies beyond the end of the
  // string.
  if (line.size() == 3 && line.compare(1, 2, ":\\") == 0) o.CdDrive = line;
}

// A text kept to one line of the file.
std::string OneLine(const std::string& text) {
  std::string r = text;
  // A line break inside a text would push every later setting onto the wrong line number. Each
  // character is replaced singly, so "\r\n" becomes two spaces.
  for (char& c : r)
    if (c == '\r' || c == '\n') c = ' ';
  return r;
}


std::string ByteList(const BarFlags& values) {
  std::string r;
  // The last value gets its separator too, as ListEntries discards whatever follows the final one.
  for (int b = 1; b <= kBarCount; ++b) r += std::to_string(values[static_cast<size_t>(b)]) + "><";
  return r;
}

}  // namespace

void ReadOptionLine(Options& o, int k, const std::string& line) {
  // Checked before the lookup, since k - 1 for k = 0 would turn into a huge index.
  if (k < 1 || k > kOptionLines) return;
  const LineRule& rule = kRules[static_cast<size_t>(k - 1)];
  switch (rule.kind) {
    case LineKind::Byte:
      AssignIfFits(o.*rule.byte, LeadingNumber(line));
      return;
    case LineKind::Short:
      AssignIfFits(o.*rule.shortValue, LeadingNumber(line));
      return;
    case LineKind::Text:
      // Unlike a blank list line, a blank text line clears the setting.
      o.*rule.text = line;
      return;
    case LineKind::TextList: {
      if (line.empty()) return;
      const std::vector<std::string> entries = ListEntries(line);
      // Entry 0 belongs to bar 1. With fewer entries than bars, the remaining bars keep their
      // texts.
      for (size_t i = 0; i < entries.size(); ++i) (o.*rule.texts)[i + 1] = entries[i];
      return;
    }
    case LineKind::ByteList: {
      if (line.empty()) return;
      const std::vector<std::string> entries = ListEntries(line);
      for (size_t i = 0; i < entries.size(); ++i) AssignIfFits((o.*rule.flags)[i + 1], LeadingNumber(entries[i]));
      return;
    }
    case LineKind::SpacerIcon:
      ReadSpacerIcon(o, line);
      return;
    case LineKind::Restart:
      o.ProgHerstart[static_cast<size_t>(rule.index)] = line;
      return;
    case LineKind::CdRoot:
      ReadCdRoot(o, line);
      return;
    case LineKind::MenuIconSize:
      // Any number but 32 gives 16, so 24 becomes 16.
      o.Menus0 = LeadingNumber(line) == 32 ? 32 : 16;
      return;
    case LineKind::Wallpaper:
      o.WallpaperFolder = line;
      if (line.empty()) o.RandomWallpaper = 0;
      return;
  }
}

std::string WriteOptionLine(const Options& o, int k) {
  if (k < 1 || k > kOptionLines) return std::string();
  const LineRule& rule = kRules[static_cast<size_t>(k - 1)];
  switch (rule.kind) {
    case LineKind::Byte:
      return std::to_string(o.*rule.byte);
    case LineKind::Short:
      return std::to_string(o.*rule.shortValue);
    case LineKind::Text:
    case LineKind::Wallpaper:
      return OneLine(o.*rule.text);
    case LineKind::TextList:
      return BarTextList(o.*rule.texts);
    case LineKind::ByteList:
      return ByteList(o.*rule.flags);
    case LineKind::SpacerIcon:
      // Without a file the index is not written either.
      return o.SpatieIcoon.empty() ? std::string() : OneLine(o.SpatieIcoon) + "/" + std::to_string(o.SpatieIcoonIndex);
    case LineKind::Restart:
      return OneLine(o.ProgHerstart[static_cast<size_t>(rule.index)]);
    case LineKind::CdRoot:
      return OneLine(o.CdDrive);
    case LineKind::MenuIconSize:
      return o.Menus0 == 32 ? "32" : "16";
  }
  return std::string();
}

// Eight empty texts still give eight separators, not a blank line, so reading them back clears the
// entries instead of keeping old ones. The group options file stores its bar names in this form
// too.
std::string BarTextList(const BarTexts& values) {
  std::string r;
  for (int b = 1; b <= kBarCount; ++b) r += GuardedFieldText(values[static_cast<size_t>(b)], false) + "><";
  return r;
}

}  // namespace tovrek
