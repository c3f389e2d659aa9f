#include "bar/icon_extract.h"

#include "bar/bar_painting.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

IconSize IconSizeFor(int pixels) { return pixels >= 19 ? IconSize::Large : IconSize::Small; }

bool HoldsOwnIcons(const std::string& file) {
  for (const char* ext : {".exe", ".dll", ".ocx", ".cpl", ".scr", ".ico", ".icl"})
    if (EndsWithNoCase(file, ext)) return true;
  return false;
}

// A device name gives no icon: the icon calls would open the device.
ChosenIcon ChooseIcon(Tovrek& t, const std::string& file, int index, bool fromIconFile, IconSize size) {
  if (PathHasReservedName(file)) return ChosenIcon();
  if (fromIconFile) {
    if (EndsWithNoCase(file, ".qpl")) return ChosenIcon(t.os.graphics.PlaylistIcon());
    return ChosenIcon(t.os.graphics.ExtractIconFrom(file, index, size));
  }
  if (PathMissing(t, file)) return ChosenIcon();
  // The file's own first icon, as the editor's preview shows it: the shell
  // gives some systems' programs all one generic icon.
  if (HoldsOwnIcons(file))
    if (std::unique_ptr<Icon> own = t.os.graphics.ExtractIconFrom(file, 0, size)) return ChosenIcon(std::move(own));
  return ChosenIcon(t.os.graphics.FileIcon(file, size));
}

void MnuExtract(Tovrek& t, const std::string& Bestand, Canvas& Picturebox, int Icoonnr, int PosIco1, int PosIco2,
                int Formaat, int Inr) {
  Picturebox.Clear();
  if (Trim(Bestand).empty()) return;
  const bool fromIconFile = !t.items[Inr].Icoon.empty();
  const ChosenIcon icon = ChooseIcon(t, Bestand, Icoonnr, fromIconFile, IconSizeFor(Formaat));
  if (icon) Picturebox.DrawIcon(*icon.Get(), PosIco1, PosIco2, Formaat, Formaat);
  Picturebox.Refresh();
}

}  // namespace tovrek
