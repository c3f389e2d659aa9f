// One button of a bar: the item record.
#pragma once

#include <cstdint>
#include <string>

namespace tovrek {

// Show commands of a launch, with Windows' values.
namespace start_mode {
inline constexpr uint8_t Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3, MinimizedNoActive = 6;
}

struct Item {
  std::string Programma;   // what the item launches; empty = empty slot
  std::string Tooltip;     // caption
  std::string Parameters;
  std::string Geluid;      // sound played at launch
  std::string Icoon;       // icon file; empty = icon of Programma
  std::string Werkmap;     // working folder
  int16_t IcoonIndex = 0;
  uint8_t StartMode = 0;
  uint8_t Actief = 0;           // bar inactive while the program runs
  uint8_t VraagParameters = 0;  // prompt for parameters
  uint8_t Gebruiker = 0;        // menu switch to user/group in Parameters
  uint8_t Scherm = 0;           // switch display mode for the launch
  uint8_t Resolutie = 0;        // 0..5
  uint8_t Diepte = 0;           // 0..3
  int16_t SlotMap = 0;          // compaction map of the shown bar; never stored
  uint8_t Spatie = 0;           // spacer
  std::string Sneltoets = std::string(8, ' ');  // hot key, always 8 characters
};

// The defaults of an empty slot.
inline Item ClearedItem() {
  Item i;
  i.StartMode = start_mode::Normal;
  return i;
}

// A scratch slot as initialisation leaves it: every number 0.
inline Item ZeroedItem() { return Item{}; }

}  // namespace tovrek
