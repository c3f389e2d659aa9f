// Which icon a button shows, and drawing an item's icon into a window.
#pragma once

#include <memory>
#include <string>

#include "platform/drawing.h"

namespace tovrek {

class Tovrek;

// An icon obtained for one drawing: owned icons are destroyed with it, the
// shared playlist and program icons are only borrowed.
class ChosenIcon {
 public:
  ChosenIcon() = default;
  explicit ChosenIcon(std::unique_ptr<Icon> owned) : owned_(std::move(owned)), icon_(owned_.get()) {}
  explicit ChosenIcon(const Icon* shared) : icon_(shared) {}
  const Icon* Get() const { return icon_; }
  bool Owned() const { return owned_ != nullptr; }
  explicit operator bool() const { return icon_ != nullptr; }

 private:
  std::unique_ptr<Icon> owned_;
  const Icon* icon_ = nullptr;
};

// The icon a drawing asks for: the system's large or small variant, and,
// for a drawing scaled to a DPI above or below 96, the size it is drawn at,
// which a file's own icons are then made at.
struct IconRequest {
  IconRequest(IconSize v = IconSize::Large) : variant(v) {}  // NOLINT: a plain variant is a request too
  IconRequest(IconSize v, int drawnPixels) : variant(v), pixels(drawnPixels) {}
  IconSize variant;
  int pixels = 0;  // 0: the variant at the system's own size
  bool operator==(const IconRequest& o) const { return variant == o.variant && pixels == o.pixels; }
  bool operator!=(const IconRequest& o) const { return !(*this == o); }
};

// The request of an icon drawn `pixels` square at the bars' DPI.
IconRequest BarIconRequest(const Tovrek& t, int pixels);

// Icon `index` of a file's own icons as the request asks: made at the drawn
// size, or the system's variant; none when the file has no such icon.
std::unique_ptr<Icon> OwnIcon(Tovrek& t, const std::string& file, int index, const IconRequest& size);

// The icon of a file: with an icon file given (`fromIconFile`), icon `index`
// of `file` (a playlist gets the built-in playlist icon); otherwise the
// first icon of `file` itself when it carries one, else the shell's icon of
// `file`, or none when it does not exist.
ChosenIcon ChooseIcon(Tovrek& t, const std::string& file, int index, bool fromIconFile, IconRequest size);

// Clears a picture box's image and draws the icon of `Bestand` at
// (PosIco1, PosIco2), Formaat pixels square; the item at slot Inr says
// whether Bestand is an icon file. Refreshes the picture box.
void MnuExtract(Tovrek& t, const std::string& Bestand, Canvas& Picturebox, int Icoonnr, int PosIco1, int PosIco2,
                int Formaat, int Inr);

}  // namespace tovrek
