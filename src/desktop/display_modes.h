// The display modes the adapter offers, and the screen sizes the program
// switches between.
#pragma once

#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// The widths the program offers, in the order of an item's Resolutie, and
// the depths in the order of its Diepte.
inline constexpr int kModeWidths[] = {640, 800, 1024, 1152, 1280, 1600};
inline constexpr int kModeDepths[] = {8, 16, 24, 32};

// Reads ModeList, ModeCount and (NT family) RefreshRates once. Returns the
// last valid mode number, ModeCount - 1.
int ListDisplayModes(Tovrek& t);
// Lists the modes when nothing has listed them yet: asking the adapter for
// every mode takes a while, and only the display actions need the list.
void EnsureDisplayModes(Tovrek& t);

// A listed mode as the options dialog offers it.
struct ListedMode {
  int width = 0;  // pixels
  int bits = 0;   // bits per pixel
};

// The display modes ListDisplayModes found, in their order.
std::vector<ListedMode> ModeList(Tovrek& t);

// The height that belongs to one of the widths above; 0 for any other.
int HeightForWidth(int width);

// "1024x768x16" for 1024 and 16; sets TargetHeight.
std::string QuickResText(Tovrek& t, int width, int depth);

// Windows NT 4 and later: the family with refresh rates.
bool NtFamily(const Tovrek& t);

}  // namespace tovrek
