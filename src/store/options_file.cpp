#include "store/options_file.h"

#include <array>
#include <map>

#include "bar/transparency.h"
#include "core/paths.h"
#include "core/screen_size.h"
#include "core/text_file.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/picture_files.h"
#include "store/item_line.h"
#include "store/layout_change.h"
#include "store/options_lines.h"

namespace tovrek {

namespace {

constexpr int kGroupLines = 10;  // Max, the 8 locks, the bar names

// The options file written when there is none, line 1 first. "H" stands for
// Hoek's reset value, which depends on the screen. Line 66 is not written.
constexpr std::array<const char*, 65> kDefaultLines = {{
    "0", "0", "10", "32", "H", "0", "0", "0", "", "",       // 1-10
    "0", "1", "25", "0", "0", "0", "0", "0", "0", "",       // 11-20
    "1", "0", "0", "0", "0", "", "", "", "", "0",           // 21-30
    "5", "0", "0", "0", "", "0", "0", "0", "0", "0",        // 31-40
    "0", "0", "0", "0", "0", "16", "0", "0", "", "0",       // 41-50
    "0", "0", "0", "0", "0", "15", "0", "0", "", "",        // 51-60
    "0", "0", "", "0", "0",                                 // 61-65
}};

// Forgets the pictures of a list that cannot be loaded; each distinct file
// is tried once.
void ForgetUnloadablePictures(Tovrek& t, BarTexts& pictures) {
  std::map<std::string, bool> loads;
  for (int b = 1; b <= kBarCount; ++b) {
    std::string& file = pictures[static_cast<size_t>(b)];
    if (file.empty()) continue;
    auto it = loads.find(file);
    if (it == loads.end()) it = loads.emplace(file, LoadPictureFile(t, file) != nullptr).first;
    if (!it->second) file.clear();
  }
}

// The bar pictures are loaded again from the settings about to be read: the
// bar-picture holder always, the highlight box's picture unless the bar is
// on show (it would vanish under the pointer).
void ClearBarPictures(Tovrek& t) {
  if (!t.os.barWindows.IsVisible(BarWindow::FrmTovrek))
    t.os.barWindows.CanvasOf(BarWindow::PicIcoon).SetBackground(nullptr);
  t.geometry.BarPicture.reset();
}

void ReadOptionsFile(Tovrek& t) {
  std::string content;
  if (!t.text.Read(t.options.OptionsFile, content)) return;
  const std::vector<std::string> lines = SplitLines(content);
  const int count = lines.size() < static_cast<size_t>(kOptionLines) ? static_cast<int>(lines.size()) : kOptionLines;
  for (int k = 1; k <= count; ++k) {
    const std::string line = Trim(lines[static_cast<size_t>(k - 1)]);
    ReadOptionLine(t.options, k, line);
    if (k == 9 && !line.empty()) ForgetUnloadablePictures(t, t.options.BalkBitmap);
    if (k == 10 && !line.empty()) ForgetUnloadablePictures(t, t.options.KnopBitmap);
  }
}

std::vector<std::string> GroupLines(const Options& o) {
  std::vector<std::string> lines{std::to_string(o.Max)};
  for (int b = 1; b <= kBarCount; ++b) lines.push_back(std::to_string(o.BarLocked[static_cast<size_t>(b)]));
  lines.push_back(BarTextList(o.BarName));
  return lines;
}

void ReadGroupLine(Options& o, int k, const std::string& line) {
  if (k == 1) {
    AssignIfFits(o.Max, LeadingNumber(line));
  } else if (k <= 1 + kBarCount) {
    AssignIfFits(o.BarLocked[static_cast<size_t>(k - 1)], LeadingNumber(line));
  } else if (!line.empty()) {
    // Only names followed by a separator count.
    std::vector<std::string> names = SplitList(line);
    names.pop_back();
    for (size_t i = 0; i < names.size() && i < static_cast<size_t>(kBarCount); ++i) o.BarName[i + 1] = names[i];
  }
}

// Reads the group options file, or creates it from Max with every bar
// unlocked. An unreadable file is left alone.
void ReadGroupOptions(Tovrek& t) {
  Options& o = t.options;
  if (!t.os.files.Exists(o.GroupOptionsFile)) {
    std::vector<std::string> lines{std::to_string(o.Max)};
    lines.resize(1 + kBarCount, "0");
    t.text.Write(o.GroupOptionsFile, JoinLines(lines));
    return;
  }
  std::string content;
  if (!t.text.Read(o.GroupOptionsFile, content)) return;
  const std::vector<std::string> lines = SplitLines(content);
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kGroupLines); ++i)
    ReadGroupLine(o, static_cast<int>(i + 1), Trim(lines[i]));
  if (o.Max < 1) o.Max = kDefaultMax;
}

// A first start of the user: the defaults go to disk, the settings keep
// their reset values. The group options file is made only when it is
// missing, so that a group keeps its bar names, locks and Max when the
// options file alone was lost.
void WriteDefaultFiles(Tovrek& t) {
  t.text.Write(t.options.OptionsFile, JoinLines(DefaultOptionLines(t)));
  if (!t.os.files.Exists(t.options.GroupOptionsFile))
    t.text.Write(t.options.GroupOptionsFile, JoinLines({"10"}));
}

}  // namespace

void SetOptionsPaths(Tovrek& t) {
  Options& o = t.options;
  o.OptionsFile = JoinPath(t.paths.UserFolder, t.Text(999) + ".cfg");
  o.GroupOptionsFile = ItemsFileWith(t, ".cfg");
}

std::string ItemsFileWith(const Tovrek& t, const char* extension) {
  const std::string& items = t.paths.ItemsFile;
  return (items.size() >= 4 ? items.substr(0, items.size() - 4) : items) + extension;
}

int16_t HoekResetValue(const Tovrek& t) {
  const int64_t v = static_cast<int64_t>(t.core.ScreenWidth) * t.core.TwipsPerPixel / 225;
  return FitsInt16(v) ? static_cast<int16_t>(v) : 0;
}

void ResetOptions(Tovrek& t) {
  t.options = Options{};
  t.options.Max = 0;
  t.options.Hoek = HoekResetValue(t);
  t.options.CdDrive = t.core.CdDrive;
  SetOptionsPaths(t);
}

std::vector<std::string> DefaultOptionLines(const Tovrek& t) {
  std::vector<std::string> lines;
  for (const char* value : kDefaultLines)
    lines.push_back(std::string(value) == "H" ? std::to_string(HoekResetValue(t)) : value);
  return lines;
}

std::vector<std::string> OptionLines(const Tovrek& t) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kOptionLines; ++k) lines.push_back(WriteOptionLine(t.options, k));
  return lines;
}

void ApplyBarCursor(Tovrek& t) {
  Windows& w = t.os.windows;
  BarState& bar = t.bar;
  if (t.options.WindowsStandaardCursor != 0) {
    if (bar.CustomCursor != 0) w.DestroyCursor(bar.CustomCursor);
    bar.CustomCursor = 0;
    // Nothing to put back when the cursor of the class was never known.
    if (bar.SavedClassCursor != 0) w.SetClassCursor(t.os.barWindows.Ref(BarWindow::FrmTovrek), bar.SavedClassCursor);
    return;
  }
  if (t.options.Muiswijzer.empty()) return;
  const CursorRef cursor = LoadCursorChecked(t, t.options.Muiswijzer);
  if (cursor == 0) {
    t.options.Muiswijzer.clear();
    return;
  }
  w.SetClassCursor(t.os.barWindows.Ref(BarWindow::PicIcoon), cursor);
  if (bar.CustomCursor != 0) w.DestroyCursor(bar.CustomCursor);  // no longer any class's cursor
  bar.CustomCursor = cursor;
}

void LeesTovrek(Tovrek& t) {
  Options& o = t.options;
  SetOptionsPaths(t);
  ClearBarPictures(t);
  for (std::string& program : o.ProgHerstart) program.clear();
  for (int b = 1; b <= kBarCount; ++b) o.BarName[static_cast<size_t>(b)] = t.Text(144) + " &" + std::to_string(b);

  if (t.os.files.Exists(o.OptionsFile))
    ReadOptionsFile(t);
  else
    WriteDefaultFiles(t);
  if (o.Max < 1) o.Max = kDefaultMax;
  ReadGroupOptions(t);
  SettleLayoutChange(t);
  ApplyTransparency(t);
  ApplyBarCursor(t);
  // The Monitor setting may name another monitor now; the forms opened
  // next, the item editor at a first start too, open on it.
  BarsMonitorChosen(t);
}

void SaveOptions(Tovrek& t) {
  SetOptionsPaths(t);
  t.text.Write(t.options.OptionsFile, JoinLines(OptionLines(t)));
  t.text.Write(t.options.GroupOptionsFile, JoinLines(GroupLines(t.options)));
  LeesTovrek(t);
}

}  // namespace tovrek
