// The display adapter's modes, switching between them, and the screen
// saver.
#pragma once

#include <cstdint>

namespace tovrek {

// DEVMODE's dmFields flags that a switch sets.
namespace display_field {
inline constexpr uint32_t BitsPerPel = 0x00040000;        // DM_BITSPERPEL
inline constexpr uint32_t PelsWidth = 0x00080000;         // DM_PELSWIDTH
inline constexpr uint32_t PelsHeight = 0x00100000;        // DM_PELSHEIGHT
inline constexpr uint32_t DisplayFrequency = 0x00400000;  // DM_DISPLAYFREQUENCY
}  // namespace display_field

// ChangeDisplaySettings results.
namespace display_change {
inline constexpr int Successful = 0;  // DISP_CHANGE_SUCCESSFUL
inline constexpr int Restart = 1;     // DISP_CHANGE_RESTART: the system must restart for it
inline constexpr int Failed = -1;     // DISP_CHANGE_FAILED
inline constexpr int BadMode = -2;    // DISP_CHANGE_BADMODE
}  // namespace display_change

// The fields of a DEVMODE record that the program reads and writes.
struct DisplayMode {
  uint32_t width = 0;      // dmPelsWidth
  uint32_t height = 0;     // dmPelsHeight
  uint32_t bits = 0;       // dmBitsPerPel
  uint32_t frequency = 0;  // dmDisplayFrequency; 0 and 1 stand for the adapter's default
  uint32_t fields = 0;     // dmFields
};

class DisplaySettings {
 public:
  virtual ~DisplaySettings() = default;
  // EnumDisplaySettingsA of the primary display for mode number `n`. False
  // past the last mode.
  virtual bool Mode(int n, DisplayMode& mode) = 0;
  // ChangeDisplaySettingsA with CDS_UPDATEREGISTRY, for the fields that
  // `mode.fields` names. One of display_change's values, or another the
  // system reports.
  virtual int Change(const DisplayMode& mode) = 0;
  // EnumDisplaySettingsA with ENUM_CURRENT_SETTINGS: the mode the display
  // shows now. False when the system does not say.
  virtual bool Current(DisplayMode& mode) = 0;
  // SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE).
  virtual bool ScreenSaverActive() = 0;
  // SendMessageA(bar window, WM_SYSCOMMAND, SC_SCREENSAVE, 0).
  virtual void StartScreenSaver() = 0;
};

}  // namespace tovrek
