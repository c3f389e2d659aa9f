/*
 * Reads the adapter's display modes into the shared DisplayState and answers from there. ModeList
 * goes through EnsureDisplayModes, so the slow reading happens at its first call, while heights
 * come from a fixed table.
 */
#include "desktop/display_modes.h"

#include <algorithm>

#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr struct {
  int width, height;
} kHeights[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};

// Frequencies 0 and 1 stand for the adapter's default rate.
bool IsRealRate(uint32_t hz) { return hz > 1; }

}  // namespace

bool NtFamily(const Tovrek& t) { return t.core.OsKind == 2 || t.core.OsKind == 3; }

int ListDisplayModes(Tovrek& t) {
  DisplayState& d = t.display;
  d.ModeList.clear();
  d.RefreshRates.clear();
  d.ModeCount = 0;
  DisplayMode mode;
  // ModeCount doubles as the next mode number to ask for, so the loop stops at the first number
  // refused. Without any mode the function returns -1.
  while (t.os.displaySettings.Mode(d.ModeCount, mode)) {
    d.ModeList.push_back(mode);
    const int hz = static_cast<int>(mode.frequency);
    // Rates of 60, 75 and 60 are stored as 60, 75.
    if (NtFamily(t) && IsRealRate(mode.frequency) &&
        std::find(d.RefreshRates.begin(), d.RefreshRates.end(), hz) == d.RefreshRates.end())
      d.RefreshRates.push_back(hz);
    ++d.ModeCount;
  }
  // Set even when no mode was found, so EnsureDisplayModes does not ask again.
  d.ModesListed = true;
  return d.ModeCount - 1;
}

void EnsureDisplayModes(Tovrek& t) {
  if (!t.display.ModesListed) ListDisplayModes(t);
}

std::vector<ListedMode> ModeList(Tovrek& t) {
  EnsureDisplayModes(t);
  std::vector<ListedMode> out;
  const auto& list = t.display.ModeList;
  for (size_t n = 0; n < list.size() && n < static_cast<size_t>(t.display.ModeCount); ++n)
    out.push_back({static_cast<int>(list[n].width), static_cast<int>(list[n].bits)});
  return out;
}

int HeightForWidth(int width) {
  for (const auto& h : kHeights)
    if (h.width == width) return h.height;
  return 0;
}

std::string QuickResText(Tovrek& t, int width, int depth) {
  // A width outside the table sets 0, giving a text like "720x0x16".
  t.display.TargetHeight = HeightForWidth(width);
  return std::to_string(width) + "x" + std::to_string(t.display.TargetHeight) + "x" + std::to_string(depth);
}

}  // namespace tovrek
