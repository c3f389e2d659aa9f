// The command menu's skeleton as plain data: every entry in creation order
// with its caption, parent, tick and state, and the entry numbers of the
// fifteen top-level entries. Built afresh from the settings each time the
// menu is shown, so that captions and marks always show the settings now.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tovrek {

class Tovrek;

// One entry as the popup component gets it. A caption of "-" is a
// separator.
struct CommandEntry {
  std::string caption;
  int parent = 0;  // entry number of the cascade it lives in; 0 top level
  bool checked = false;
  bool enabled = true;
  bool isDefault = false;
};

// What the skeleton reads from other parts of the program and from the
// system, gathered once before the menu is built.
struct CommandMenuFacts {
  bool screenSaverActive = false;
  bool runDialogForbidden = false;           // the policy "Norun" is 1
  std::vector<std::string> phonebook;        // entry names, in phonebook order
  bool connected = false;                    // a dial-up connection is up
  std::string connection;                    // the connection Windows reports as current
  bool speakersMuted = false;
  // The desktop's "WallpaperStyle" and "TileWallpaper"; empty when unreadable.
  std::string wallpaperStyle, tileWallpaper;
};

inline constexpr int kTopLevelCount = 15;

struct CommandMenuLayout {
  std::vector<CommandEntry> entries;  // entries[n - 1] is entry n
  // T[1..15]: the entry numbers of the top-level entries that are no
  // separators; T[0] unused.
  std::array<int, kTopLevelCount + 1> T{};
  // BarCascades[k] (k = 1..8, from the top) is the cascade of bar 9 - k.
  std::array<int, 9> BarCascades{};
  int phonebookCount = 0;  // entries listed under T13
  std::vector<std::string> phonebookListed;  // their names, in menu order
  int cdDriveCount = 0;    // entries listed under T9 + 32
  int Count() const { return static_cast<int>(entries.size()); }
  const CommandEntry* Entry(int n) const {
    return n >= 1 && n <= Count() ? &entries[static_cast<size_t>(n - 1)] : nullptr;
  }
};

// Reads the facts the skeleton needs.
CommandMenuFacts GatherCommandMenuFacts(Tovrek& t);

// Builds the skeleton: entries, captions, ticks and enabled states.
CommandMenuLayout BuildCommandSkeleton(Tovrek& t, const CommandMenuFacts& facts);

}  // namespace tovrek
