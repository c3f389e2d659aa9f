#include "bar/splash.h"

#include "bar/bar_painting.h"
#include "bar/bar_scale.h"
#include "bar/bar_show.h"
#include "bar/icon_extract.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// Layout in pixels at 96 DPI: the icon on the left, the caption and the
// program's name to the right of it, one above the other.
constexpr int kLabelLeft = 52;
constexpr int kCaptionTop = 9;
constexpr int kLogoTop = 31;
constexpr int kLabelHeight = 18;
constexpr int kSplashHeight = 58;
constexpr int32_t kExtraWidth = 1040;  // twips of the 96-DPI screen beside the caption
constexpr int32_t kIconPlace = 165;    // twips of the 96-DPI screen: the icon's place
constexpr int32_t kIconSize = 480;     // and its size

ChosenIcon SplashIcon(Tovrek& t, int pixels) {
  if (t.bar.WindowPickCancelled || t.bar.BarDragging) return ChosenIcon(t.os.graphics.ProgramIcon());
  const Item& item = t.items[t.CurrentItem];
  const bool fromIconFile = !item.Icoon.empty();
  // Always the large variant, at the size drawn where the bars are scaled.
  const IconRequest large =
      t.geometry.Dpi == kBaseDpi ? IconRequest(IconSize::Large) : IconRequest(IconSize::Large, pixels);
  return ChooseIcon(t, fromIconFile ? item.Icoon : item.Programma, item.IcoonIndex, fromIconFile, large);
}

}  // namespace

void CloseSplash(Tovrek& t) {
  HideIfVisible(t, BarWindow::FrmStartLogo);
}

void ShowSplash(Tovrek& t, const std::string& caption) {
  BarWindows& w = t.os.barWindows;
  const int tpp = t.core.TwipsPerPixel;
  CloseSplash(t);
  // Every caption here is made of item and bar captions, which mark access
  // keys for the menus; the splash shows them as they read.
  const int labelWidth = w.SetLabelText(BarLabel::LblStartlogo, AsItReads(caption));
  const int width = labelWidth + BarTwips(t, kExtraWidth) / tpp;
  const int left = BarPixels(t, kLabelLeft), height = BarPixels(t, kLabelHeight);
  const int splashHeight = BarPixels(t, kSplashHeight);
  w.MoveLabel(BarLabel::LblStartlogo, {left, BarPixels(t, kCaptionTop), labelWidth, height});
  w.SetLabelText(BarLabel::LblTovrekLogo, "Tovrek");
  w.MoveLabel(BarLabel::LblTovrekLogo, {left, BarPixels(t, kLogoTop), labelWidth, height});
  const Point screen = ScreenSize(t);
  const Point origin = ScreenOrigin(t);
  w.Move(BarWindow::FrmStartLogo,
         {origin.x + (screen.x - width) / 2, origin.y + (screen.y - splashHeight) / 2, width, splashHeight});

  Canvas& canvas = w.CanvasOf(BarWindow::FrmStartLogo);
  canvas.Clear();
  const int place = BarTwips(t, kIconPlace) / tpp, size = BarTwips(t, kIconSize) / tpp;
  const ChosenIcon icon = SplashIcon(t, size);
  if (icon) canvas.DrawIcon(*icon.Get(), place, place, size, size);
  DrawFrame(edge::Bump, width, splashHeight, canvas);
  w.Show(BarWindow::FrmStartLogo);
  w.Refresh(BarWindow::FrmStartLogo);
  BringToFront(t, w.Ref(BarWindow::FrmStartLogo), 0);
  BringToFront(t, w.Ref(BarWindow::FrmTovrek), 0);
}

}  // namespace tovrek
