// Carrying out the command of a command-menu entry.
#include "actions/command_menu_actions.h"
#include "actions/command_menu_dispatch.h"
#include "actions/dial_up.h"
#include "actions/help_pages.h"
#include "actions/launch.h"
#include "actions/leave_windows.h"
#include "actions/menu_choice.h"
#include "core/startup.h"
#include "core/tovrek.h"
#include "desktop/display_menu.h"
#include "desktop/pictures.h"
#include "desktop/wallpaper.h"
#include "dialogs/item_editor.h"
#include "dialogs/options_dialog.h"
#include "dialogs/refresh_rate_dialog.h"
#include "media/cd_audio.h"
#include "media/media_command.h"
#include "media/music_menus.h"
#include "store/desktop_icons.h"
#include "store/item_check.h"
#include "store/options_file.h"
#include "store/users.h"

namespace tovrek {

namespace {

// NeemActie is passed no slot, so the bar is conveyed by making its first slot the current item
// beforehand.
void EditBar(Tovrek& t, int bar) {
  t.CurrentItem = t.items.FirstSlot(bar);
  NeemActie(t, 2, 0, 0, 0);
}

// Any nonzero value counts as on and becomes 0; only 0 becomes 1. The new value is set before the
// icons are applied and the options saved, so both calls find it in place.
void ToggleDesktopIcons(Tovrek& t) {
  t.options.Focus2 = t.options.Focus2 == 0 ? 1 : 0;
  ApplyDesktopIcons(t);
  SaveOptions(t);
}

// The commands that other parts carry out. False when `c` is none of them.
bool RunOtherPart(Tovrek& t, const CommandChoice& c) {
  switch (c.command) {
    case Command::Help: ShowHelp(t, help_topic::CommandMenu); return true;
    case Command::OptionsDialog: ShowOptionsDialog(t); return true;
    case Command::EditItems:
      t.CurrentItem = 1;
      OpenItemEditor(t);
      return true;
    case Command::CheckItems: CheckAllItemsAsked(t); return true;
    case Command::ChoosePicture: ChoosePicture(t, c.value); return true;
    case Command::UsersDialog: OpenUsersDialog(t); return true;
    case Command::WallpaperStyle: ApplyWallpaperStyle(t, c.text, c.text2); return true;
    case Command::LeaveWindows: LeaveWindows(t, static_cast<EndMode>(c.value)); return true;
    case Command::ChooseMusic: ChooseMusicEntry(t); return true;
    case Command::MediaFiles: MusicMenuAction(t, static_cast<Transport>(c.value)); return true;
    case Command::MediaCd: CdMenuAction(t, static_cast<Transport>(c.value)); return true;
    case Command::Volume: ChangeVolume(t, static_cast<int16_t>(c.value)); return true;
    case Command::StopAll: StopAllEntry(t); return true;
    case Command::CdDrive: SelectCdDrive(t, c.text); return true;
    case Command::DisplayMode: ChooseDisplayModeEntry(t, c.text); return true;
    case Command::RefreshRateNone: UseHighestRefreshRate(t); return true;
    case Command::RefreshRateDialog: ChooseRefreshRateInDialog(t); return true;
    case Command::DisplaySettings: OpenDisplayProperties(t); return true;
    case Command::ScreenSaver: StartScreenSaver(t); return true;
    case Command::Media: MediaCommand(t, static_cast<MediaCode>(c.value), MediaSource::CommandMenu); return true;
    case Command::Dial: DialEntry(t, c.text); return true;
    case Command::HangUp: HangUpAll(t); return true;
    case Command::EditBar: EditBar(t, c.value); return true;
    case Command::Exit: ExitProgram(t); return true;
    default: return false;
  }
}

}  // namespace

// Tries the hand-over first and treats the remaining commands itself. Command::None passes through
// both switches and does nothing. `chosen` matters only for entries inside bar cascades.
void RunCommand(Tovrek& t, const CommandChoice& c, int chosen) {
  if (RunOtherPart(t, c)) return;
  Options& o = t.options;
  switch (c.command) {
    case Command::ControlPanel: return OpenControlPanel(t);
    case Command::CompactBars: return CompactBarsNow(t);
    case Command::SpacerIconToAll: return ApplySpacerIconToAll(t);
    // `option` is a pointer to a member and starts out null, so a Toggle or SetOption choice must
    // have it set. The expression yields the field inside t.options itself, not a copy.
    case Command::Toggle: return ToggleOption(t, o.*c.option);
    // The value is cut to one byte, so only 0 to 255 arrive unchanged.
    case Command::SetOption: return SetOptionAndSave(t, o.*c.option, static_cast<uint8_t>(c.value));
    case Command::Wallpaper: return ChooseWallpaperNow(t);
    case Command::RandomWallpaper: return ToggleRandomWallpaper(t);
    case Command::DesktopIcons: return ToggleDesktopIcons(t);
    // Swaps 16 and 32; any other stored value goes to 16.
    case Command::MenuIconSize: return SetOptionAndSave(t, o.Menus0, o.Menus0 == 16 ? 32 : 16);
    case Command::WindowOnTop: return PickWindowOnTop(t, ZOrder::Topmost);
    case Command::WindowOffTop: return PickWindowOnTop(t, ZOrder::NotTopmost);
    case Command::RunDialog: return OpenRunDialog(t);
    case Command::Lock: t.bar.Locked = true; return;
    // 2 becomes 0, and every other value becomes 2, matching the menu's tick, which tests for 2.
    case Command::DialFlags: return SetOptionAndSave(t, o.DialFlags, o.DialFlags == 2 ? 0 : 2);
    case Command::BarCascadeEntry:
      // ActOnMenuChoice gets no entry number, so it is left in the popup state before the call.
      t.popup.ChosenEntry = chosen;
      return ActOnMenuChoice(t);
    default: return;
  }
}

}  // namespace tovrek
