/*
 * Reads display modes into the program's own DisplayMode and applies one the same way back, with
 * dmFields carried along so that a mode read here can be handed to Change unaltered. A change is
 * also written to the registry, and its result is the system's own code, where zero means success.
 * The screen saver state and its start go through the same object.
 */
#include "platform/win32/win32_display_settings.h"

namespace tovrek {

namespace {

bool Enumerate(DWORD n, DisplayMode& mode) {
  DEVMODEA record{};
  // The system goes by dmSize to tell which version of the record it was given, so it is set
  // before the call.
  record.dmSize = sizeof record;
  if (!::EnumDisplaySettingsA(nullptr, n, &record)) return false;
  mode.width = record.dmPelsWidth;
  mode.height = record.dmPelsHeight;
  mode.bits = record.dmBitsPerPel;
  mode.frequency = record.dmDisplayFrequency;
  mode.fields = record.dmFields;
  return true;
}

}  // namespace

bool Win32DisplaySettings::Mode(int n, DisplayMode& mode) { return Enumerate(static_cast<DWORD>(n), mode); }

bool Win32DisplaySettings::Current(DisplayMode& mode) { return Enumerate(ENUM_CURRENT_SETTINGS, mode); }

// A fresh record carries the values; the system reads only the fields
// that dmFields names.
int Win32DisplaySettings::Change(const DisplayMode& mode) {
  DEVMODEA record{};
  record.dmSize = sizeof record;
  record.dmFields = mode.fields;
  record.dmPelsWidth = mode.width;
  record.dmPelsHeight = mode.height;
  record.dmBitsPerPel = mode.bits;
  record.dmDisplayFrequency = mode.frequency;
  return static_cast<int>(::ChangeDisplaySettingsA(&record, CDS_UPDATEREGISTRY));
}

bool Win32DisplaySettings::ScreenSaverActive() {
  BOOL active = FALSE;
  return ::SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) && active;
}

void Win32DisplaySettings::StartScreenSaver() { ::SendMessageA(window_, WM_SYSCOMMAND, SC_SCREENSAVE, 0); }

}  // namespace tovrek
