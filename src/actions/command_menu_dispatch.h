// What an entry of the command menu does: the chosen entry number is
// matched against the skeleton's positions (CommandFor), and the command
// found is carried out (RunCommand).
#pragma once

#include <cstdint>
#include <string>

#include "actions/command_menu_layout.h"
#include "store/options.h"

namespace tovrek {

class Tovrek;

enum class Command {
  None,             // nothing chosen, a separator or a cascade
  Help,             // T1
  OptionsDialog,    // T2+1
  ControlPanel,     // T2+2
  EditItems,        // T3+1
  CompactBars,      // T3+3
  CheckItems,       // T3+5
  ChoosePicture,    // T3+7, T3+10, T5+1..3: `value` is the picture kind
  SpacerIconToAll,  // T3+8
  Toggle,           // an option switch: `option`
  SetOption,        // `option` = `value`
  UsersDialog,      // T4
  Wallpaper,        // T5+6
  WallpaperStyle,   // T5+8..10: `text` style, `text2` tile
  RandomWallpaper,  // T5+12
  DisplayMode,      // T6+1..27: `text` is the caption
  RefreshRateNone,  // T6+30
  RefreshRateDialog,  // T6+31
  DisplaySettings,  // T6+33
  ScreenSaver,      // T6+35
  LeaveWindows,     // T7+1..3: `value` is the end mode
  ChooseMusic,      // T9+2
  MediaFiles,       // T9+4..11: `value` is the transport entry
  MediaCd,          // T9+13..20: `value` is the transport entry
  Volume,           // T9+22..24: `value` is the change
  StopAll,          // T9+26
  Media,            // T9+28, 29: `value` is the media code
  CdDrive,          // T9+32+k: `text` is the caption
  DesktopIcons,     // T10+6
  MenuIconSize,     // T10+14
  WindowOnTop,      // T10+20
  WindowOffTop,     // T10+21
  RunDialog,        // T11
  Lock,             // T12
  DialFlags,        // T13+1
  Dial,             // T13+3..: `text` is the phonebook entry's name
  HangUp,           // T13+M+5
  EditBar,          // a bar cascade's first child: `value` is the bar
  Exit,             // T15
  BarCascadeEntry,  // an entry added inside a bar cascade
};

struct CommandChoice {
  Command command = Command::None;
  int value = 0;
  uint8_t Options::*option = nullptr;
  std::string text, text2;
};

// The command of entry `chosen`. Every entry numbered above the skeleton
// belongs to a bar cascade, whatever the folder builders have counted
// since.
CommandChoice CommandFor(const CommandMenuLayout& l, int chosen);

// Carries out a command; a toggled option is saved at once.
void RunCommand(Tovrek& t, const CommandChoice& c, int chosen);

}  // namespace tovrek
