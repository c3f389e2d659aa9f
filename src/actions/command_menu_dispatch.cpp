/*
 * Translates the number of a chosen command menu entry into a CommandChoice: a command with the
 * value, option or texts it needs. Nothing is carried out here; the caller passes the result on to
 * RunCommand. CommandFor finds the top-level entry that the number belongs to, ForTopLevel turns
 * it into an offset from that entry, and the For functions look the offset up. The offsets mirror
 * the creation order of the skeleton, so an entry added or moved there shifts the numbers here. An
 * offset without a command gives a default CommandChoice.
 */
#include "actions/command_menu_dispatch.h"

#include <array>
#include <utility>

#include "actions/leave_windows.h"
#include "core/tovrek.h"
#include "desktop/pictures.h"
#include "media/media_command.h"
#include "media/music_menus.h"

namespace tovrek {

namespace {

using Opt = uint8_t Options::*;

CommandChoice Do(Command c, int value = 0) {
  CommandChoice r;
  r.command = c;
  r.value = value;
  return r;
}

// The option travels as a pointer to member, so this code needs no Options object; whoever runs
// the command applies it to the live options.
CommandChoice OptionCommand(Command c, Opt option, int value = 0) {
  CommandChoice r = Do(c, value);
  r.option = option;
  return r;
}

CommandChoice WithText(Command c, std::string text, std::string text2 = {}) {
  CommandChoice r = Do(c);
  r.text = std::move(text);
  r.text2 = std::move(text2);
  return r;
}

CommandChoice ForItems(int offset) {
  switch (offset) {
    case 1: return Do(Command::EditItems);
    case 3: return Do(Command::CompactBars);
    case 5: return Do(Command::CheckItems);
    case 7: return Do(Command::ChoosePicture, kSpacerIcon);
    case 8: return Do(Command::SpacerIconToAll);
    case 10: return Do(Command::ChoosePicture, kMouseCursor);
    case 13: return OptionCommand(Command::Toggle, &Options::DwellClick);
    // The offset gives the value: 15, 16 and 17 set DwellDelay to 0, 1 and 2.
    case 15: case 16: case 17: return OptionCommand(Command::SetOption, &Options::DwellDelay, offset - 15);
    default: return {};
  }
}

CommandChoice ForPictures(int offset) {
  switch (offset) {
    case 1: return Do(Command::ChoosePicture, kBarPicture);
    case 2: return Do(Command::ChoosePicture, kHighlightPicture);
    case 3: return Do(Command::ChoosePicture, kPopupPicture);
    case 6: return Do(Command::Wallpaper);
    case 8: return WithText(Command::WallpaperStyle, "0", "1");
    case 9: return WithText(Command::WallpaperStyle, "2", "0");
    case 10: return WithText(Command::WallpaperStyle, "0", "0");
    case 12: return Do(Command::RandomWallpaper);
    default: return {};
  }
}

CommandChoice ForDisplay(const CommandMenuLayout& l, int chosen, int offset) {
  // Four groups of six modes, each followed by a separator.
  if (offset >= 1 && offset <= 27 && offset % 7 != 0) return WithText(Command::DisplayMode, l.Entry(chosen)->caption);
  switch (offset) {
    case 30: return Do(Command::RefreshRateNone);
    case 31: return Do(Command::RefreshRateDialog);
    case 33: return Do(Command::DisplaySettings);
    case 35: return Do(Command::ScreenSaver);
    default: return {};
  }
}

CommandChoice ForMusic(const CommandMenuLayout& l, int chosen, int offset) {
  // Seven transport entries from +4 and from +13, a separator before Next.
  for (int e = 0; e < kTransportCount; ++e) {
    // Entries from Next on lie one place further because of the separator. ApplyTransport shifts
    // them in the same way, and the two must agree or a click would run a neighbour's command.
    const int place = e < static_cast<int>(Transport::Next) ? e : e + 1;
    if (offset == 4 + place) return Do(Command::MediaFiles, e);
    if (offset == 13 + place) return Do(Command::MediaCd, e);
  }
  // The drives follow offset 32: with two of them, 33 and 34 are drives and 35 is nothing.
  if (offset > 32 && offset <= 32 + l.cdDriveCount) return WithText(Command::CdDrive, l.Entry(chosen)->caption);
  switch (offset) {
    case 2: return Do(Command::ChooseMusic);
    case 22: return Do(Command::Volume, 10);
    case 23: return Do(Command::Volume, -10);
    case 24: return Do(Command::Volume, 0);
    case 26: return Do(Command::StopAll);
    case 28: return Do(Command::Media, static_cast<int>(MediaCode::Eject));
    case 29: return Do(Command::Media, static_cast<int>(MediaCode::CloseDoor));
    case 31: return OptionCommand(Command::Toggle, &Options::SkipCdCheck);
    default: return {};
  }
}

CommandChoice ForQuickOptions(int offset) {
  // Offsets that merely flip one option. Those that need a command of their own are in the switch
  // below, among them 6, which also carries an option.
  static constexpr std::array<std::pair<int, Opt>, 14> kSwitches{{{1, &Options::Focus0},
                                                                   {2, &Options::Focus1},
                                                                   {3, &Options::StartLogo},
                                                                   {4, &Options::Muisklik0},
                                                                   {5, &Options::Muisklik1},
                                                                   {7, &Options::Muisklik2},
                                                                   {9, &Options::PopupMenus3},
                                                                   {10, &Options::PopupMenus0},
                                                                   {11, &Options::PopupMenus1},
                                                                   {12, &Options::PopupMenus2},
                                                                   {16, &Options::Menus1},
                                                                   {17, &Options::SystemMenuColours},
                                                                   {23, &Options::Muisklik3},
                                                                   {24, &Options::HideTooltipStrip}}};
  for (const auto& [place, option] : kSwitches)
    if (offset == place) return OptionCommand(Command::Toggle, option);
  switch (offset) {
    case 6: return OptionCommand(Command::DesktopIcons, &Options::Focus2);
    case 14: return Do(Command::MenuIconSize);
    case 20: return Do(Command::WindowOnTop);
    case 21: return Do(Command::WindowOffTop);
    default: return {};
  }
}

CommandChoice ForDialUp(const CommandMenuLayout& l, int offset) {
  if (offset == 1) return Do(Command::DialFlags);
  // With three names listed, offsets 3 to 5 dial names 0 to 2, 6 does nothing and 7 hangs up. The
  // list must hold at least phonebookCount names.
  if (offset >= 3 && offset < 3 + l.phonebookCount)
    return WithText(Command::Dial, l.phonebookListed[static_cast<size_t>(offset - 3)]);
  if (offset == l.phonebookCount + 4) return Do(Command::HangUp);
  return {};
}

CommandChoice ForBars(const CommandMenuLayout& l, int chosen) {
  for (int k = 1; k <= kBarCount; ++k)
    if (chosen == l.BarCascades[static_cast<size_t>(k)] + 1) return Do(Command::EditBar, 9 - k);
  return {};
}

CommandChoice ForTopLevel(const CommandMenuLayout& l, int top, int chosen) {
  // Offset 0 is the top-level entry itself. Entries that are commands in their own right accept
  // only 0, so that a separator after them does not run them.
  const int offset = chosen - l.T[static_cast<size_t>(top)];
  switch (top) {
    case 1: return offset == 0 ? Do(Command::Help) : CommandChoice{};
    case 2:
      if (offset == 1) return Do(Command::OptionsDialog);
      return offset == 2 ? Do(Command::ControlPanel) : CommandChoice{};
    case 3: return ForItems(offset);
    case 4: return offset == 0 ? Do(Command::UsersDialog) : CommandChoice{};
    case 5: return ForPictures(offset);
    case 6: return ForDisplay(l, chosen, offset);
    case 7:
      if (offset >= 1 && offset <= 3) {
        static constexpr EndMode kModes[] = {EndMode::LogOff, EndMode::Restart, EndMode::ShutDown};
        // The range check above keeps the index within the three modes; the EndMode travels as a
        // plain int.
        return Do(Command::LeaveWindows, static_cast<int>(kModes[offset - 1]));
      }
      return {};
    case 8:
      if (offset == 1) return OptionCommand(Command::Toggle, &Options::AnimatieAan);
      // Offsets 3 to 7 set Animatie to 1 to 5.
      if (offset >= 3 && offset <= 7) return OptionCommand(Command::SetOption, &Options::Animatie, offset - 2);
      return {};
    case 9: return ForMusic(l, chosen, offset);
    case 10: return ForQuickOptions(offset);
    case 11: return offset == 0 ? Do(Command::RunDialog) : CommandChoice{};
    case 12: return offset == 0 ? Do(Command::Lock) : CommandChoice{};
    case 13: return ForDialUp(l, offset);
    case 14: return ForBars(l, chosen);
    case 15: return offset == 0 ? Do(Command::Exit) : CommandChoice{};
    default: return {};
  }
}

}  // namespace

CommandChoice CommandFor(const CommandMenuLayout& l, int chosen) {
  // Zero is no choice, as when ChosenEntry is reset.
  if (chosen <= 0) return {};
  // Numbers above the skeleton belong to entries added as a bar cascade opened. They must be
  // caught before the loop, which would count them to the last top-level entry, and the l.Entry
  // lookups above rely on a number within the skeleton.
  if (chosen > l.Count()) return Do(Command::BarCascadeEntry);
  // Going down, the first top-level entry at or below `chosen` owns it: with T5 = 40 and T6 = 53,
  // entry 55 is offset 2 of T6. This needs the T numbers to rise; one that is 0 is passed over.
  for (int top = kTopLevelCount; top >= 1; --top)
    if (l.T[static_cast<size_t>(top)] > 0 && chosen >= l.T[static_cast<size_t>(top)]) return ForTopLevel(l, top, chosen);
  return {};
}

}  // namespace tovrek
