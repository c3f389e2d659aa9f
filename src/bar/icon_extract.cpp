#include "bar/icon_extract.h"

#include "bar/bar_painting.h"
#include "bar/bar_scale.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

// At 96 DPI the icons are the system's two variants, as they always were.
IconRequest BarIconRequest(const Tovrek& t, int pixels) {
  const IconSize variant = pixels >= BarPixels(t, 19) ? IconSize::Large : IconSize::Small;
  if (t.geometry.Dpi == kBaseDpi) return IconRequest(variant);
  return IconRequest(variant, pixels);
}

std::unique_ptr<Icon> OwnIcon(Tovrek& t, const std::string& file, int index, const IconRequest& size) {
  if (size.pixels > 0) return t.os.graphics.ExtractIconSized(file, index, size.pixels);
  return t.os.graphics.ExtractIconFrom(file, index, size.variant);
}

namespace {

// Programs, libraries and icon files carry icons of their own.
bool HoldsOwnIcons(const std::string& file) {
  for (const char* ext : {".exe", ".dll", ".ocx", ".cpl", ".scr", ".ico", ".icl"})
    if (EndsWithNoCase(file, ext)) return true;
  return false;
}

}  // namespace

// A device name gives no icon: the icon calls would open the device.
ChosenIcon ChooseIcon(Tovrek& t, const std::string& file, int index, bool fromIconFile, IconRequest size) {
  if (PathHasReservedName(file)) return ChosenIcon();
  if (fromIconFile) {
    if (EndsWithNoCase(file, ".qpl")) return ChosenIcon(t.os.graphics.PlaylistIcon());
    return ChosenIcon(OwnIcon(t, file, index, size));
  }
  if (PathMissing(t, file)) return ChosenIcon();
  // The file's own first icon, as the editor's preview shows it: the shell
  // gives some systems' programs all one generic icon.
  if (HoldsOwnIcons(file))
    if (std::unique_ptr<Icon> own = OwnIcon(t, file, 0, size)) return ChosenIcon(std::move(own));
  return ChosenIcon(t.os.graphics.FileIcon(file, size.variant));
}

void MnuExtract(Tovrek& t, const std::string& Bestand, Canvas& Picturebox, int Icoonnr, int PosIco1, int PosIco2,
                int Formaat, int Inr) {
  Picturebox.Clear();
  if (Trim(Bestand).empty()) return;
  const bool fromIconFile = !t.items[Inr].Icoon.empty();
  const ChosenIcon icon = ChooseIcon(t, Bestand, Icoonnr, fromIconFile, BarIconRequest(t, Formaat));
  if (icon) Picturebox.DrawIcon(*icon.Get(), PosIco1, PosIco2, Formaat, Formaat);
  Picturebox.Refresh();
}

}  // namespace tovrek
