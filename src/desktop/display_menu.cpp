/*
 * Builds the state of the display menu and carries out what is picked in it. UpdateDisplayMenu
 * matches each entry with the adapter's modes by comparing caption text, and
 * ChooseDisplayModeEntry parses width and depth back out of a caption for ChangeDisplayMode. The
 * format made by ModeCaption therefore binds both sides and has to change in both together.
 */
#include "desktop/display_menu.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "desktop/display_change.h"
#include "desktop/display_modes.h"
#include "desktop/recovery_file.h"
#include "store/options_file.h"

namespace tovrek {

namespace {

constexpr int kShowNormal = 1;

std::string ModeCaption(uint32_t width, uint32_t height, uint32_t bits) {
  return std::to_string(width) + " x " + std::to_string(height) + " x " + std::to_string(bits);
}

// A listed mode (from mode 1 on) of the caption's size and depth at the
// chosen rate.
bool OfferedAtChosenRate(const Tovrek& t, const std::string& caption) {
  const auto& list = t.display.ModeList;
  for (size_t n = 1; n < list.size() && n < static_cast<size_t>(t.display.ModeCount); ++n) {
    const DisplayMode& m = list[n];
    if (ModeCaption(m.width, m.height, m.bits) == caption &&
        static_cast<int>(m.frequency) == t.options.Frequenties)
      return true;
  }
  return false;
}

bool Listed(const Tovrek& t, const std::string& caption) {
  const auto& list = t.display.ModeList;
  for (size_t n = 0; n < list.size() && n < static_cast<size_t>(t.display.ModeCount); ++n)
    if (ModeCaption(list[n].width, list[n].height, list[n].bits) == caption) return true;
  return false;
}

}  // namespace

std::string DisplayModeCaption(int index) {
  // The width varies fastest, six to a depth: index 8 takes width 2 (8 % 6) and depth 1 (8 / 6),
  // both counted from 0.
  const int width = kModeWidths[index % 6];
  const int depth = kModeDepths[index / 6];
  return ModeCaption(static_cast<uint32_t>(width), static_cast<uint32_t>(HeightForWidth(width)),
                     static_cast<uint32_t>(depth));
}

DisplayMenuState UpdateDisplayMenu(Tovrek& t) {
  EnsureDisplayModes(t);
  ReadScreenMetrics(t);
  const std::string current = ModeCaption(static_cast<uint32_t>(t.core.ScreenWidth),
                                          static_cast<uint32_t>(t.core.ScreenHeight),
                                          static_cast<uint32_t>(t.core.ScreenBits));
  // When set, a mode must also be listed at exactly the chosen rate to be enabled; otherwise being
  // listed is enough.
  const bool byRate = NtFamily(t) && t.options.Frequenties != 0;
  DisplayMenuState state;
  for (int i = 0; i < kDisplayMenuModes; ++i) {
    DisplayMenuEntry& e = state.modes[static_cast<size_t>(i)];
    e.caption = DisplayModeCaption(i);
    const bool listed = Listed(t, e.caption);
    e.enabled = listed && (!byRate || OfferedAtChosenRate(t, e.caption));
    // Does not depend on `enabled`: the mode in use stays checked even when it is not offered at
    // the chosen rate.
    e.checked = listed && e.caption == current;
  }
  state.refreshCaption = RefreshRateCaption(t);
  state.refreshEnabled = t.core.OsKind != 1;
  state.screenSaverEnabled = t.os.displaySettings.ScreenSaverActive();
  return state;
}

std::string RefreshRateCaption(Tovrek& t) {
  if (t.options.Frequenties == 0) return t.Text(986) + " - " + t.Text(987);
  return t.Text(986) + " - " + std::to_string(t.options.Frequenties) + " Hz";
}

void ChooseDisplayModeEntry(Tovrek& t, const std::string& caption) {
  // The width is read from the first four characters and the depth from the last two: "1024 x 768
  // x 16" gives 1024 and 16. In "800 x 600 x 8" the tail is " 8", whose blank LeadingNumber skips.
  // This needs widths of at most four digits and depths of at most two.
  const int width = static_cast<int>(LeadingNumber(caption.substr(0, 4)));
  int depth = static_cast<int>(LeadingNumber(caption.size() >= 2 ? caption.substr(caption.size() - 2) : caption));
  ChangeDisplayMode(t, width, depth);
}

void UseHighestRefreshRate(Tovrek& t) {
  // With 0, RefreshRateFor looks up the highest listed rate for a switch that names a depth,
  // except on Windows 9x.
  t.options.Frequenties = 0;
  SaveOptions(t);
}

void OpenDisplayProperties(Tovrek& t) {
  t.os.shell.Execute("Open", "rundll32.exe", "shell32.dll,Control_RunDLL desk.cpl", {}, kShowNormal);
}

void StartScreenSaver(Tovrek& t) { t.os.displaySettings.StartScreenSaver(); }

}  // namespace tovrek
