// The commands of the command menu that are carried out here rather than
// by another part of the program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/windows.h"

namespace tovrek {

class Tovrek;

// An option switch: 1 when it was 0, else 0; then the options are saved.
void ToggleOption(Tovrek& t, uint8_t& option);
// Sets an option to a value and saves the options.
void SetOptionAndSave(Tovrek& t, uint8_t& option, uint8_t value);

// The Control Panel, through rundll32 ("shell32.dll,Control_RunDLL").
void OpenControlPanel(Tovrek& t);
// The Windows Run dialog: left Windows down, R down, R up, left Windows up.
void OpenRunDialog(Tovrek& t);

// Compacts every bar now and says so.
void CompactBarsNow(Tovrek& t);
// Lets the user choose a spacer icon and gives it to every spacer item.
void ApplySpacerIconToAll(Tovrek& t);

// Lets the user choose one wallpaper picture, ending the random wallpaper.
void ChooseWallpaperNow(Tovrek& t);
// Switches the random wallpaper on (after choosing its folder) or off.
void ToggleRandomWallpaper(Tovrek& t);

// Lets the user click the window to keep on top (or to release from it);
// Escape changes nothing.
void PickWindowOnTop(Tovrek& t, ZOrder order);

}  // namespace tovrek
