// Writes the display mode on show, as EnumDisplaySettings reports it for
// the current settings, to FILE: "WIDTHxHEIGHTxBITS" and a line end. With
// "list", every mode the adapter offers, one a line, with its refresh
// rate: "WIDTHxHEIGHTxBITS@HZ". Run it inside the virtual desktop (wine
// explorer /desktop=...): a program outside it sees another screen.
//   display_mode FILE [list]
// Exit code 1 when the settings or the file cannot be had, 2 on bad
// arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

void Print(std::FILE* out, const DEVMODEA& mode, bool withRate) {
  std::fprintf(out, "%lux%lux%lu", static_cast<unsigned long>(mode.dmPelsWidth),
               static_cast<unsigned long>(mode.dmPelsHeight), static_cast<unsigned long>(mode.dmBitsPerPel));
  if (withRate) std::fprintf(out, "@%lu", static_cast<unsigned long>(mode.dmDisplayFrequency));
  std::fprintf(out, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return 2;
  const bool list = argc == 3 && std::strcmp(argv[2], "list") == 0;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  if (!list && !::EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return 1;
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  if (list) {
    for (DWORD n = 0; ::EnumDisplaySettingsA(nullptr, n, &mode); ++n) Print(out, mode, true);
  } else {
    Print(out, mode, false);
  }
  std::fclose(out);
  return 0;
}
