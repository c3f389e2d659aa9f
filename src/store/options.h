// The user's settings (the options file, one setting per line in the order
// below) and the group's settings (the group options file).
//
// Conventions:
// - Widths follow the files: u8 settings are uint8_t, i16 settings int16_t.
// - Per-bar lists (BalkBitmap, KnopBitmap, Tile, BarLocked, BarName) are
//   std::array<..., 9> indexed by the bar number 1..8; index 0 is unused
//   and stays at its initial value.
// - ProgHerstart is indexed 0..2 (log off, shut down, restart), as the
//   lines 27..29 it comes from.
// - The member initialisers are the values set just before the file is read,
//   except Hoek and CdDrive, which depend on the machine and are set by
//   ResetOptions (store/options_file.h), and Max, which starts at 10 so that
//   a table can be sized before any file is read (ResetOptions sets it to 0;
//   the reader turns a missing or bad value into 10).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tovrek {

using BarTexts = std::array<std::string, 9>;    // [1..8]
using BarFlags = std::array<uint8_t, 9>;        // [1..8]

struct Options {
  // ---- The options file, lines 1..66 ----
  uint8_t BalkIcoon = 0;               // 1  1 = no tray icon
  uint8_t StartLogo = 0;               // 2  1 = no start-up logo window
  int16_t Max = 10;                    // 3  items per bar (1..99); the group file wins
  uint8_t IcoGrootte = 32;             // 4  icon size in pixels; 0 reads as 32
  int16_t Hoek = 0;                    // 5  reset: screen width in twips / 225
  int16_t Gevoeligheid = 0;            // 6  delay in ms before a bar is shown
  uint8_t AutoActiveer = 0;            // 7
  uint8_t WerkAfstand = 0;             // 8  0..9
  BarTexts BalkBitmap{};               // 9  picture painted on each bar
  BarTexts KnopBitmap{};               // 10 picture of each bar's highlight box
  uint8_t AnimatieAan = 0;             // 11
  uint8_t Animatie = 1;                // 12 1..5
  int16_t AnimatieSnelheid = 25;       // 13 below 1 reads as 25
  uint8_t WijzigStart = 0;             // 14
  uint8_t Muisklik0 = 0;               // 15 a bar only on a left click
  uint8_t GeenGeluid = 0;              // 16 no item sounds
  uint8_t Muisklik1 = 0;               // 17 a bar only while Shift is held
  uint8_t Focus1 = 0;                  // 18 stored inverted (0 = force foreground)
  uint8_t Focus2 = 0;                  // 19 1 = hide the desktop icons
  std::string SpatieIcoon;             // 20 spacer icon file (line: file "/" index)
  int16_t SpatieIcoonIndex = 0;        // 20 spacer icon index
  uint8_t Focus = 1;                   // 21 1..9; 0 reads as 1
  uint8_t AutoSchik = 0;               // 22 compact every bar when items are read
  BarFlags Tile{};                     // 23 per bar: 1 tile, 0 stretch
  uint8_t AutoCheck0 = 0;              // 24 check all items at start-up
  uint8_t AutoCheck1 = 0;              // 25
  std::string Muiswijzer;              // 26 cursor file over the bar
  std::array<std::string, 3> ProgHerstart{};  // 27..29 [0] log off, [1] shut down, [2] restart
  uint8_t Knopkader = 0;               // 30 edge style of each button
  uint8_t Markeerkader = 5;            // 31 edge style of the highlight box
  int16_t PictoRuimte = 0;             // 32 -7..25
  int16_t ScheidingRuimte = 0;         // 33 -99..0
  uint8_t Schaal = 0;                  // 34
  std::string MuziekSelectie;          // 35
  uint8_t MuziekStart = 0;             // 36
  uint8_t MuziekRandom = 0;            // 37
  uint8_t Focus0 = 0;                  // 38 the bar stays shown after a launch
  std::string CdDrive;                 // 39 "E:\"; reset: the drive found at start-up
  uint8_t SkipCdCheck = 0;             // 40
  int16_t Frequenties = 0;             // 41 refresh rate in Hz, 0 = none chosen
  uint8_t Muisklik2 = 0;               // 42
  uint8_t PopupMenus0 = 0;             // 43
  uint8_t PopupMenus2 = 0;             // 44
  uint8_t PopupMenus1 = 0;             // 45
  uint8_t Menus0 = 16;                 // 46 16 or 32
  uint8_t Menus1 = 0;                  // 47
  uint8_t WindowsStandaardCursor = 0;  // 48
  std::string Popup;                   // 49 background picture of popup menus
  uint8_t TrayIcoon = 0;               // 50 0..4
  uint8_t PopupMenus3 = 0;             // 51
  uint8_t Muisklik3 = 0;               // 52 all hot keys off
  uint8_t GeenWindowsEindeSneltoets = 0;  // 53
  uint8_t DialFlags = 0;               // 54 0 or 2
  uint8_t Reload = 0;                  // 55 1 = no idle restart
  int16_t HerstartInterval = 15;       // 56 1..999; below 1 reads as 15
  uint8_t SystemMenuColours = 0;       // 57
  uint8_t RandomWallpaper = 0;         // 58 forced to 0 when line 59 is blank
  std::string WallpaperFolder;         // 59
  std::string Achtergrond;             // 60 current wallpaper picture
  uint8_t DwellClick = 0;              // 61
  uint8_t DwellDelay = 0;              // 62 0, 1 or 2
  int16_t KolomBreedte = 0;            // 63 0..999, 0 = no limit
  uint8_t HideTooltipStrip = 0;        // 64
  int16_t Trans = 0;                   // 65 0..100 percent
  uint8_t Balkkader = 0;               // 66 edge style around the whole bar
  uint8_t Monitor = 0;                 // 67 the bars' monitor: 0 the primary, k the k-th from the left

  // ---- The group options file ----
  // Line 1 is Max (above, shared with line 3 of the options file).
  BarFlags BarLocked{};                // lines 2..9: 1 = the bar is locked
  BarTexts BarName{};                  // line 10: text 144 + " &" + n when not stored

  // ---- Where they live ----
  std::string OptionsFile;             // UserFolder + "\" + text 999 + ".cfg"
  std::string GroupOptionsFile;        // ItemsFile with ".ini" replaced by ".cfg"
};

// Line 67 came after the others: a file without it reads as the primary
// monitor, and a reader that knows 66 lines passes over it.
inline constexpr int kOptionLines = 67;

}  // namespace tovrek
