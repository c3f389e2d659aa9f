/*
 * Lays out the command menu as a flat list of entries, each naming its parent by number, before
 * any menu component is touched. GatherCommandMenuFacts reads the state of the system, then
 * BuildCommandSkeleton turns it and the options into entries and notes in T where each main entry
 * landed. FillComponent adds the list to the popup in the same order, so the numbers agree, and a
 * chosen number is later matched as a T position plus an offset. An entry that does not apply is
 * therefore disabled, not left out: adding, moving or dropping one shifts the offsets after it.
 */
#include "actions/command_menu_layout.h"

#include "actions/dial_up.h"
#include "core/explorer_policy.h"
#include "core/mixer.h"
#include "core/tovrek.h"
#include "desktop/display_menu.h"
#include "desktop/wallpaper.h"
#include "media/cd_audio.h"
#include "media/media_command.h"
#include "media/music_menus.h"

namespace tovrek {

namespace {

// Appends entries in creation order; the component numbers them the same
// way, from 1.
class SkeletonBuilder {
 public:
  explicit SkeletonBuilder(CommandMenuLayout& layout) : l_(layout) {}

  // Returns the new entry's number, which is the count after appending: the first entry is 1.
  // Parent 0 is the top level; any other parent must have been added before, as its number is
  // needed here.
  int Add(std::string caption, int parent = 0, bool checked = false, bool enabled = true) {
    CommandEntry e;
    e.caption = std::move(caption);
    e.parent = parent;
    e.checked = checked;
    e.enabled = enabled;
    l_.entries.push_back(std::move(e));
    return l_.Count();
  }
  int Separator(int parent = 0) { return Add("-", parent); }
  // Numbers start at 1, so entry 1 sits at index 0.
  CommandEntry& At(int n) { return l_.entries[static_cast<size_t>(n - 1)]; }

 private:
  CommandMenuLayout& l_;
};

bool On(uint8_t v) { return v != 0; }

// Slot 0 is not looked at; bars are counted from 1.
bool AnyBarPicture(const BarTexts& pictures) {
  for (int bar = 1; bar <= kBarCount; ++bar)
    if (!pictures[static_cast<size_t>(bar)].empty()) return true;
  return false;
}

// T3: items, spacer icon, cursor and the dwell click.
void AddItemsCascade(Tovrek& t, SkeletonBuilder& b, int T3) {
  const Options& o = t.options;
  b.Add(t.Text(604), T3);
  b.Separator(T3);
  b.Add(t.Text(670), T3, On(o.AutoSchik));
  b.Separator(T3);
  b.Add(t.Text(996), T3, On(o.AutoCheck0));
  b.Separator(T3);
  b.Add(t.Text(686), T3, !o.SpatieIcoon.empty());
  b.Add(t.Text(687), T3);
  b.Separator(T3);
  b.Add(t.Text(692), T3, !o.Muiswijzer.empty(), !On(o.WindowsStandaardCursor));
  b.Separator(T3);
  // This cascade sits at T3+12, so its own children run on from T3+13: numbering follows creation,
  // not depth.
  const int dwell = b.Add(t.Text(720), T3);
  b.Add(t.Text(658), dwell, On(o.DwellClick));
  b.Separator(dwell);
  for (int delay = 0; delay <= 2; ++delay) {
    // Delay 0 also takes the tick for a stored value other than 1 or 2, so exactly one of the
    // three is ticked: a DwellDelay of 7 ticks 0.
    const bool ticked = delay == 0 ? (o.DwellDelay != 1 && o.DwellDelay != 2) : o.DwellDelay == delay;
    b.Add(t.Text(721) + " &" + std::to_string(delay) + " " + t.Text(722), dwell, ticked, On(o.DwellClick));
  }
}

// T5: bar, highlight and popup pictures and the wallpaper.
void AddPicturesCascade(Tovrek& t, const CommandMenuFacts& f, SkeletonBuilder& b, int T5) {
  const Options& o = t.options;
  b.Add(t.Text(643), T5, AnyBarPicture(o.BalkBitmap));
  b.Add(t.Text(645), T5, AnyBarPicture(o.KnopBitmap));
  // Disabled while Menus1 is on, because FreshComponent loads the popup picture only when Menus1
  // is 0.
  b.Add(t.Text(710), T5, !o.Popup.empty(), !On(o.Menus1));
  b.Separator(T5);
  const int wallpaper = b.Add(t.Text(713), T5);
  b.Add(t.Text(714), wallpaper, false, o.RandomWallpaper != 1);
  b.Separator(wallpaper);
  // Both registry values must match. "0" with "1" is tiled, "2" with "0" stretched and "0" with
  // "0" centred; another pair, or empty values, leaves all three without a tick.
  const auto style = [&](const char* s, const char* tile) {
    return f.wallpaperStyle == s && f.tileWallpaper == tile;
  };
  b.Add(t.Text(715), wallpaper, style("0", "1"));
  b.Add(t.Text(716), wallpaper, style("2", "0"));
  b.Add(t.Text(717), wallpaper, style("0", "0"));
  b.Separator(wallpaper);
  b.Add(t.Text(718), wallpaper, On(o.RandomWallpaper));
}

// T6: display modes, refresh rate, display settings and screen saver.
void AddDisplayCascade(Tovrek& t, const CommandMenuFacts& f, SkeletonBuilder& b, int T6) {
  const Options& o = t.options;
  for (int mode = 0; mode < kDisplayMenuModes; ++mode) {
    // The separators take numbers too: modes 0 to 5 are T6+1 to T6+6, the separator is T6+7 and
    // mode 6 is T6+8. The positions of the commands after the modes thus depend on
    // kDisplayMenuModes.
    if (mode > 0 && mode % 6 == 0) b.Separator(T6);
    b.Add(DisplayModeCaption(mode), T6);
  }
  b.Separator(T6);
  const int refresh = b.Add(RefreshRateCaption(t), T6, false, t.core.OsKind != 1);
  b.Add(t.Text(985), refresh, o.Frequenties == 0);
  b.Add(t.Text(984), refresh);
  b.Separator(T6);
  b.Add(t.Text(681), T6);
  b.Separator(T6);
  b.Add(t.Text(682), T6, false, f.screenSaverActive);
}

// The transport entries of the media-file and the CD cascades.
void AddTransport(Tovrek& t, SkeletonBuilder& b, int parent) {
  for (int e = 0; e < kTransportCount; ++e) {
    if (e == static_cast<int>(Transport::Next)) b.Separator(parent);
    // Added disabled, whatever is playing; the separator before Next counts as a position of its
    // own in both cascades.
    b.Add(t.Text(kTransportTexts[static_cast<size_t>(e)]), parent, false, false);
  }
}

// T9: music and the audio CD.
void AddMusicCascade(Tovrek& t, const CommandMenuFacts& f, SkeletonBuilder& b, CommandMenuLayout& l, int T9) {
  const Options& o = t.options;
  const int files = b.Add(t.Text(909), T9);
  b.Add(t.Text(907), files, false, true);
  b.Separator(files);
  AddTransport(t, b, files);
  const int cd = b.Add(t.Text(908), T9);
  AddTransport(t, b, cd);
  b.Separator(T9);
  b.Add(t.Text(903), T9);
  b.Add(t.Text(904), T9);
  b.Add(t.Text(905), T9, f.speakersMuted);
  b.Separator(T9);
  b.Add(t.Text(910), T9);
  b.Separator(T9);
  b.Add(t.Text(911), T9);
  b.Add(t.Text(912), T9);
  b.Separator(T9);
  b.Add(t.Text(914), T9, On(o.SkipCdCheck));
  const int drives = b.Add(t.Text(913), T9);
  // Drive k, counted from 1, lands at T9+32+k, and cdDriveCount tells how far that run goes.
  for (const CdDriveEntry& drive : CdDriveEntries(t)) {
    b.Add(drive.caption, drives, drive.checked);
    ++l.cdDriveCount;
  }
}

// T10: the quick options.
void AddQuickOptions(Tovrek& t, SkeletonBuilder& b, int T10) {
  const Options& o = t.options;
  b.Add(t.Text(707), T10, On(o.Focus0));
  // Turned round against its neighbours: the tick shows when the option is 0.
  b.Add(t.Text(663), T10, o.Focus1 == 0);
  b.Add(t.Text(140), T10, On(o.StartLogo));
  b.Add(t.Text(660), T10, On(o.Muisklik0));
  b.Add(t.Text(662), T10, On(o.Muisklik1));
  b.Add(t.Text(664), T10, On(o.Focus2));
  b.Add(t.Text(989), T10, On(o.Muisklik2));
  b.Separator(T10);
  b.Add(t.Text(167), T10, On(o.PopupMenus3));
  b.Add(t.Text(161), T10, On(o.PopupMenus0));
  b.Add(t.Text(163), T10, On(o.PopupMenus1));
  b.Add(t.Text(162), T10, On(o.PopupMenus2));
  b.Separator(T10);
  b.Add(t.Text(164), T10, o.Menus0 == 32);
  const int look = b.Add(t.Text(165), T10);
  b.Add(t.Text(36), look, On(o.Menus1));
  b.Add(t.Text(37), look, On(o.SystemMenuColours), On(o.Menus1));
  b.Separator(T10);
  const int onTop = b.Add(t.Text(21), T10);
  b.Add(t.Text(22), onTop);
  b.Add(t.Text(23), onTop);
  b.Separator(T10);
  b.Add(t.Text(27), T10, On(o.Muisklik3));
  b.Add(t.Text(42), T10, On(o.HideTooltipStrip));
}

// T13: dial-up, the last phonebook entry first.
void AddDialUp(Tovrek& t, const CommandMenuFacts& f, SkeletonBuilder& b, CommandMenuLayout& l, int T13) {
  b.Add(t.Text(31), T13, t.options.DialFlags == 2);
  b.Separator(T13);
  // With an empty phonebook the loop adds nothing, but the switch, the separators and the last
  // entry are still there under a disabled T13.
  for (auto it = f.phonebook.rbegin(); it != f.phonebook.rend(); ++it) {
    const bool current = f.connected && *it == f.connection;
    b.Add(current ? *it + " " + t.Text(33) : *it, T13, current);
    ++l.phonebookCount;
    // Holds the bare name in the order shown, since the caption of the current connection has text
    // added. The first name listed belongs to T13+3.
    l.phonebookListed.push_back(*it);
  }
  b.Separator(T13);
  b.Add(t.Text(32), T13, false, f.connected);
}

// T14: the eight bar cascades, bar 8 at the top, a separator after bars 7,
// 5 and 3.
void AddBarCascades(Tovrek& t, SkeletonBuilder& b, CommandMenuLayout& l, int T14) {
  for (int k = 1; k <= kBarCount; ++k) {
    const int bar = 9 - k;
    const int cascade = b.Add(t.options.BarName[static_cast<size_t>(bar)], T14);
    // Indexed by place in the menu, not by bar: element 1 is bar 8, element 8 is bar 1. The
    // numbers are kept because their spacing varies: the first cascades are at T14+1, T14+4 and
    // T14+8, the extra step coming from the separator after bar 7.
    l.BarCascades[static_cast<size_t>(k)] = cascade;
    const int editor = b.Add(" >> " + t.Text(604) + " <<", cascade);
    b.At(editor).isDefault = true;
    b.Separator(cascade);
    if (k % 2 == 0 && k < kBarCount) b.Separator(T14);
  }
}

}  // namespace

CommandMenuFacts GatherCommandMenuFacts(Tovrek& t) {
  CommandMenuFacts f;
  f.screenSaverActive = t.os.displaySettings.ScreenSaverActive();
  f.runDialogForbidden = ExplorerPolicyIsOne(t, "Norun");
  // Has to come before the three lines below, which copy what it leaves in t.dialUp.
  ReadDialUpEntries(t);
  f.phonebook = t.dialUp.DialUpEntries;
  f.connected = t.dialUp.Connected;
  f.connection = t.dialUp.CurrentConnection;
  f.speakersMuted = MuteOn(t);
  f.wallpaperStyle = ReadRegistryText(t, kDesktopKey, "WallpaperStyle");
  f.tileWallpaper = ReadRegistryText(t, kDesktopKey, "TileWallpaper");
  return f;
}

// Needs the facts gathered just before, but reads the options, the mixer and the CD drives itself.
// Element 0 of T is not set here, and FillComponent copies from element 1 on. As a worked case,
// T[1] is 1 and T[2] is 3, T[3] is 7, and its 17 entries and a separator put T[4] at 26.
CommandMenuLayout BuildCommandSkeleton(Tovrek& t, const CommandMenuFacts& f) {
  CommandMenuLayout l;
  SkeletonBuilder b(l);
  auto& T = l.T;
  const Options& o = t.options;

  T[1] = b.Add(t.Text(227));
  b.Separator();
  T[2] = b.Add(t.Text(225));
  b.Add("Tov&rek", T[2]);
  b.Add("&Windows", T[2]);
  b.Separator();
  T[3] = b.Add(t.Text(685));
  AddItemsCascade(t, b, T[3]);
  b.Separator();
  T[4] = b.Add(t.Text(610));
  b.Separator();
  T[5] = b.Add(t.Text(137));
  AddPicturesCascade(t, f, b, T[5]);
  T[6] = b.Add(t.Text(138));
  AddDisplayCascade(t, f, b, T[6]);
  T[7] = b.Add(t.Text(139));
  b.Add(t.Text(629), T[7]);
  b.Add(t.Text(633), T[7]);
  // Either caption makes one entry, so T7+3 holds its place.
  b.Add(o.GeenWindowsEindeSneltoets == 0 ? t.Text(635) + " " + t.Text(29) : t.Text(635), T[7]);
  T[8] = b.Add(t.Text(657));
  b.Add(t.Text(658), T[8], On(o.AnimatieAan));
  b.Separator(T[8]);
  for (int style = 1; style <= 5; ++style) {
    static constexpr int16_t kStyles[] = {654, 655, 673, 674, 675};
    // Style n is at T8+2+n. With the animation off the styles are disabled, but the chosen one
    // keeps its tick.
    b.Add(t.Text(kStyles[style - 1]), T[8], o.Animatie == style, On(o.AnimatieAan));
  }
  T[9] = b.Add(t.Text(906), 0, false, HasMixer(t));
  AddMusicCascade(t, f, b, l, T[9]);
  T[10] = b.Add(t.Text(988));
  AddQuickOptions(t, b, T[10]);
  b.Separator();
  T[11] = b.Add(t.Text(683), 0, false, !f.runDialogForbidden);
  b.Separator();
  T[12] = b.Add(t.Text(661));
  b.Separator();
  T[13] = b.Add(t.Text(30), 0, false, !f.phonebook.empty());
  AddDialUp(t, f, b, l, T[13]);
  b.Separator();
  T[14] = b.Add(t.Text(643));
  AddBarCascades(t, b, l, T[14]);
  b.Separator();
  T[15] = b.Add(t.Text(602));
  // The one default at the top level; the other defaults are inside the bar cascades.
  b.At(T[15]).isDefault = true;
  return l;
}

}  // namespace tovrek
