/*
 * Scales the bars' 96-DPI sizes by the DPI stored in t.geometry, and keeps that DPI in step with
 * the monitor: TakeBarsDpi stores a changed value, and BarsDpiChanged also redraws a visible bar.
 */
#include "bar/bar_scale.h"

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "core/screen_size.h"
#include "core/tovrek.h"

namespace tovrek {

int BarsMonitorDpi(Tovrek& t) {
  const int dpi = t.os.screenDpi.MonitorDpiAt(ScreenOrigin(t));
  return dpi > 0 ? dpi : kBaseDpi;
}

int BarPixels(const Tovrek& t, int pixels96) { return ScaledPixels(pixels96, t.geometry.Dpi); }

int32_t BarTwips(const Tovrek& t, int32_t twips96) {
  const int64_t tpp = t.core.TwipsPerPixel > 0 ? t.core.TwipsPerPixel : 15;
  // Eight twips at 144 DPI and 15 twips per pixel give 17280 / 1440 = 12. Halves round away from
  // zero for either sign.
  const int64_t v = static_cast<int64_t>(twips96) * t.geometry.Dpi * tpp;
  const int64_t unit = int64_t{kBaseDpi} * 15;
  return static_cast<int32_t>(v >= 0 ? (v + unit / 2) / unit : -((-v + unit / 2) / unit));
}

bool TakeBarsDpi(Tovrek& t) {
  const int dpi = BarsMonitorDpi(t);
  if (dpi == t.geometry.Dpi) return false;
  // Stored first, since ComputeBarMetrics scales by it.
  t.geometry.Dpi = dpi;
  ComputeBarMetrics(t);
  t.os.barWindows.SetDrawingDpi(dpi);
  t.keptPainting.Forget();
  return true;
}

void BarsDpiChanged(Tovrek& t) {
  if (!TakeBarsDpi(t)) return;
  BarWindows& w = t.os.barWindows;
  if (!w.IsVisible(BarWindow::FrmTovrek) || t.CurrentBar < 1 || t.CurrentBar > kBarCount) return;
  // The bar on show is laid out and painted again; its highlight comes back
  // with the pointer's next move.
  w.Hide(BarWindow::PicIcoon);
  w.Hide(BarWindow::FrmTray);
  t.bar.HighlightedPosition = 0;
  t.bar.BarShown = false;
  // Outside slot mode n is counted afresh, since a layout for a drop may have left it at 1.
  if (t.bar.SlotMode == slot_mode::Off) ControleerAantalItems(t, t.CurrentBar);
  WaardenForceFocus(t, t.CurrentBar);
  Zichtbaar(t);
}

}  // namespace tovrek
