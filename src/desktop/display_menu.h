// The display cascade of the command menu: which of its 24 modes the
// adapter offers and which one is on, and what its entries do. The command
// menu builds the entries and carries these states over to them.
#pragma once

#include <array>
#include <string>

namespace tovrek {

class Tovrek;

inline constexpr int kDisplayMenuModes = 24;

struct DisplayMenuEntry {
  std::string caption;  // "640 x 480 x 8" ... "1600 x 1200 x 32"
  bool enabled = false;
  bool checked = false;
};

struct DisplayMenuState {
  // In menu order: the six sizes at 8 bits, then at 16, 24 and 32.
  std::array<DisplayMenuEntry, kDisplayMenuModes> modes;
  std::string refreshCaption;  // the refresh-rate cascade
  bool refreshEnabled = false; // it and the separator before it; off on Windows 9x
  bool screenSaverEnabled = false;
};

// The caption of mode entry `index` (0..23).
std::string DisplayModeCaption(int index);

// When the display cascade opens: the states of its entries.
DisplayMenuState UpdateDisplayMenu(Tovrek& t);

// The refresh-rate cascade's caption: text 986 + " - " + text 987, or with
// the chosen rate in hertz.
std::string RefreshRateCaption(Tovrek& t);

// A mode entry chosen: width from the caption's first four characters,
// depth from its last two.
void ChooseDisplayModeEntry(Tovrek& t, const std::string& caption);
// Text 985: no rate chosen, the highest one is used.
void UseHighestRefreshRate(Tovrek& t);
// Text 681: the display control panel.
void OpenDisplayProperties(Tovrek& t);
// Text 682: the screen saver, now.
void StartScreenSaver(Tovrek& t);

}  // namespace tovrek
