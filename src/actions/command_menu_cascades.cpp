/*
 * Brings the marks and captions of the display, media files and CD cascades up to date just before
 * they open. Entries are found by fixed offsets from the numbers in TopLevelEntries, so the
 * offsets must follow the order in which the skeleton's entries were created.
 */
#include "actions/command_menu_cascades.h"

#include "core/tovrek.h"
#include "desktop/display_menu.h"
#include "media/music_menus.h"

namespace tovrek {

namespace {

constexpr size_t kDisplay = 6, kMusic = 9, kBars = 14;  // T6, T9, T14
constexpr int kMediaFiles = 1, kCd = 12;                // T9 + 1, T9 + 12
constexpr int kRefresh = 29, kScreenSaver = 35;         // T6 + 29, T6 + 35

// `n` counts from 1; 0 means that there is no such entry.
int Top(const Tovrek& t, size_t n) {
  const auto& top = t.popup.TopLevelEntries;
  return n >= 1 && n <= top.size() ? top[n - 1] : 0;
}

void Mark(cPopupMenu& cP, int entry, bool enabled, bool checked) {
  cP.SetEnabled(entry, enabled);
  cP.SetChecked(entry, checked);
}

// The 24 modes lie in four groups of six, each after a separator.
void ApplyDisplayState(Tovrek& t, int T6) {
  const DisplayMenuState state = UpdateDisplayMenu(t);
  cPopupMenu& cP = *t.popup.cP;
  for (int i = 0; i < kDisplayMenuModes; ++i) {
    const DisplayMenuEntry& e = state.modes[static_cast<size_t>(i)];
    // i / 6 steps over the separators: mode 5 is at T6 + 6, mode 6 at T6 + 8.
    Mark(cP, T6 + 1 + i + i / 6, e.enabled, e.checked);
  }
  cP.SetCaption(T6 + kRefresh, state.refreshCaption);
  cP.SetEnabled(T6 + kRefresh, state.refreshEnabled);
  cP.SetEnabled(T6 + kScreenSaver, state.screenSaverEnabled);
}

// Seven transport entries from `first`, a separator before Next.
void ApplyTransport(Tovrek& t, int first, const TransportMarks& marks) {
  for (int e = 0; e < kTransportCount; ++e) {
    const MenuMark& m = marks.entries[static_cast<size_t>(e)];
    Mark(*t.popup.cP, first + e + (e >= static_cast<int>(Transport::Next) ? 1 : 0), m.enabled, m.checked);
  }
}

}  // namespace

bool InitCommandMenuCascade(Tovrek& t, int parent) {
  const int bars = Top(t, kBars);
  // BuildPopup empties TopLevelEntries, so in a folder, playlist or bar popup this is 0 and the
  // caller fills the cascade.
  if (bars == 0 || !t.popup.cP) return false;
  const int T6 = Top(t, kDisplay), T9 = Top(t, kMusic);
  if (parent == T6) ApplyDisplayState(t, T6);
  else if (parent == T9 + kMediaFiles) ApplyTransport(t, T9 + 4, UpdateMusicMenu(t));
  else if (parent == T9 + kCd) ApplyTransport(t, T9 + 13, UpdateCdMenu(t));
  // Also true for the menu's own entries that needed no update.
  return parent <= bars;
}

}  // namespace tovrek
