#include "bar/splash.h"

#include "bar/bar_painting.h"
#include "bar/bar_show.h"
#include "bar/icon_extract.h"
#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// Layout in pixels: the icon on the left, the caption and the program's
// name to the right of it, one above the other.
constexpr int kLabelLeft = 52;
constexpr int kCaptionTop = 9;
constexpr int kLogoTop = 31;
constexpr int kLabelHeight = 18;
constexpr int kSplashHeight = 58;
constexpr int32_t kExtraWidth = 1040;  // twips beside the caption

ChosenIcon SplashIcon(Tovrek& t) {
  if (t.bar.WindowPickCancelled || t.bar.BarDragging) return ChosenIcon(t.os.graphics.ProgramIcon());
  const Item& item = t.items[t.CurrentItem];
  const bool fromIconFile = !item.Icoon.empty();
  return ChooseIcon(t, fromIconFile ? item.Icoon : item.Programma, item.IcoonIndex, fromIconFile, IconSize::Large);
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
  const int width = labelWidth + kExtraWidth / tpp;
  w.MoveLabel(BarLabel::LblStartlogo, {kLabelLeft, kCaptionTop, labelWidth, kLabelHeight});
  w.SetLabelText(BarLabel::LblTovrekLogo, "Tovrek");
  w.MoveLabel(BarLabel::LblTovrekLogo, {kLabelLeft, kLogoTop, labelWidth, kLabelHeight});
  const Point screen = ScreenSize(t);
  w.Move(BarWindow::FrmStartLogo, {(screen.x - width) / 2, (screen.y - kSplashHeight) / 2, width, kSplashHeight});

  Canvas& canvas = w.CanvasOf(BarWindow::FrmStartLogo);
  canvas.Clear();
  const ChosenIcon icon = SplashIcon(t);
  if (icon) canvas.DrawIcon(*icon.Get(), 165 / tpp, 165 / tpp, 480 / tpp, 480 / tpp);
  DrawFrame(edge::Bump, width, kSplashHeight, canvas);
  w.Show(BarWindow::FrmStartLogo);
  w.Refresh(BarWindow::FrmStartLogo);
  BringToFront(t, w.Ref(BarWindow::FrmStartLogo), 0);
  BringToFront(t, w.Ref(BarWindow::FrmTovrek), 0);
}

}  // namespace tovrek
