#include "bar/hot_keys.h"

#include <bitset>

#include "actions/launch.h"
#include "bar/navigation.h"
#include "core/pump_pause.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

constexpr double kLaunchPause = 0.2;  // seconds before each launch: it spaces the repeats
constexpr int kFirstKey = '0';        // the digits, a few unassigned codes, the letters
constexpr int kLastKey = 'Z';
static_assert(kLastKey + 1 == 91, "BarState::HotKeysInUse holds the codes up to 'Z'");
constexpr size_t kKeyPlace = 7;       // the key's place in a Sneltoets field
// The places of LW, RW, S, C and A in a Sneltoets field.
constexpr size_t kModifierPlaces[] = {0, 2, 4, 5, 6};

bool ProgramKeysHeld(Tovrek& t) { return KeyHeld(t.os.input, vk::Control) && KeyHeld(t.os.input, vk::Menu) && KeyHeld(t.os.input, vk::Shift); }

// L locks, U unlocks, H asks for the command menu (not while locked). True
// when one of them was held.
bool LockOrMenuKey(Tovrek& t) {
  if (KeyHeld(t.os.input, 'L')) {
    t.bar.Locked = true;
    return true;
  }
  if (KeyHeld(t.os.input, 'U')) {
    t.bar.Locked = false;
    return true;
  }
  if (KeyHeld(t.os.input, 'H')) {
    if (!t.bar.Locked) t.poll.CommandMenuRequest = true;
    return true;
  }
  return false;
}

// A digit 1..8 calls up its bar when the bar has items; a held digit whose
// bar is empty leaves CurrentBar there and the next digit is tried. True
// when a bar was called up.
bool BarKey(Tovrek& t) {
  for (int bar = 1; bar <= kBarCount; ++bar) {
    if (!KeyHeld(t.os.input, '0' + bar)) continue;
    t.CurrentBar = bar;
    if (t.items.BarItemCount[static_cast<size_t>(bar)] == 0) continue;
    t.bar.ForcedBar = true;
    JumpToBar(t);
    return true;
  }
  return false;
}

// The item is launched as by a plain left click.
void LaunchByHotKey(Tovrek& t, int slot) {
  t.CurrentItem = slot;
  t.bar.HotKeyLaunch = true;
  PumpPause(t, kLaunchPause);
  NeemActie(t, mouse_button::Left, 0, 0, action_shift::Plain);
  ApplyMenuSwitchRule(t);
  t.bar.BarShown = false;
  t.bar.HotKeyLaunch = false;
}

char At(const std::string& field, size_t place) { return place < field.size() ? field[place] : ' '; }

// The keys some item's hot key names. Only those can match, so only those
// are read on an idle tick: every key read is a round trip to the window
// system, twenty times a second.
std::bitset<kLastKey + 1> KeysInUse(const Tovrek& t) {
  std::bitset<kLastKey + 1> used;
  for (int slot = 1; slot <= t.items.SlotCount(); ++slot) {
    const int code = static_cast<unsigned char>(At(t.items[slot].Sneltoets, kKeyPlace));
    if (code >= kFirstKey && code <= kLastKey) used.set(static_cast<size_t>(code));
  }
  return used;
}

// Whether some item's hot key names a key with no modifier at all.
bool AnyBareHotKey(const Tovrek& t) {
  for (int slot = 1; slot <= t.items.SlotCount(); ++slot) {
    const std::string& field = t.items[slot].Sneltoets;
    const int code = static_cast<unsigned char>(At(field, kKeyPlace));
    if (code < kFirstKey || code > kLastKey) continue;
    bool bare = true;
    for (size_t place : kModifierPlaces) bare = bare && At(field, place) == ' ';
    if (bare) return true;
  }
  return false;
}

// Worked out again only after the items may have changed.
void RefreshHotKeysInUse(Tovrek& t) {
  BarState& b = t.bar;
  if (b.HotKeysInUseFor == t.items.Version()) return;
  b.HotKeysInUse = KeysInUse(t);
  b.BareHotKeyInUse = AnyBareHotKey(t);
  b.HotKeysInUseFor = t.items.Version();
}

}  // namespace

bool BareHotKeyInUse(Tovrek& t) {
  RefreshHotKeysInUse(t);
  return t.options.Muisklik3 == 0 && t.bar.BareHotKeyInUse;
}

std::string HeldHotKey(Tovrek& t) {
  RefreshHotKeysInUse(t);
  const std::bitset<kLastKey + 1>& used = t.bar.HotKeysInUse;
  int key = 0;
  for (int code = kFirstKey; code <= kLastKey && key == 0; ++code)
    if (used.test(static_cast<size_t>(code)) && KeyHeld(t.os.input, code)) key = code;
  if (key == 0) return {};
  // The lowest held key counts, whether an item names it or not.
  for (int code = kFirstKey; code < key; ++code)
    if (!used.test(static_cast<size_t>(code)) && KeyHeld(t.os.input, code)) key = code;
  std::string held(kKeyPlace, ' ');
  if (KeyHeld(t.os.input, vk::LWin)) held.replace(0, 2, "LW");
  if (KeyHeld(t.os.input, vk::RWin)) held.replace(2, 2, "RW");
  if (KeyHeld(t.os.input, vk::Shift)) held[4] = 'S';
  if (KeyHeld(t.os.input, vk::Control)) held[5] = 'C';
  if (KeyHeld(t.os.input, vk::Menu)) held[6] = 'A';
  return held + static_cast<char>(key);
}

bool HotKeyMatches(const std::string& Sneltoets, const std::string& held) {
  const char key = At(held, kKeyPlace);
  if (key == ' ' || At(Sneltoets, kKeyPlace) != key) return false;
  for (size_t place : kModifierPlaces)
    if ((At(Sneltoets, place) != ' ') != (At(held, place) != ' ')) return false;
  return true;
}

void MatchLockKeys(Tovrek& t) {
  if (t.options.Muisklik3 != 0 || !ProgramKeysHeld(t)) return;
  if (KeyHeld(t.os.input, 'L')) t.bar.Locked = true;
  if (KeyHeld(t.os.input, 'U')) t.bar.Locked = false;
}

void MatchHotKeys(Tovrek& t, int allowBarKeys) {
  if (t.options.Muisklik3 != 0) return;
  if (t.bar.Locked && allowBarKeys != kBarKeysRefused) return;
  if (ProgramKeysHeld(t)) {
    if (LockOrMenuKey(t)) return;
    if (allowBarKeys == kBarKeysAllowed && BarKey(t)) return;
  }
  const std::string held = HeldHotKey(t);
  if (held.empty()) return;
  // Every item with this hot key is launched, in slot order. A launch may
  // load another menu, so the table is measured afresh on each pass.
  for (int slot = 1; slot <= t.items.SlotCount(); ++slot) {
    if (!HotKeyMatches(t.items[slot].Sneltoets, held)) continue;
    LaunchByHotKey(t, slot);
    if (t.core.Ending) return;
  }
}

}  // namespace tovrek
