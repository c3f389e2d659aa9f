#include "bar/bar_show.h"

#include "bar/bar_geometry.h"
#include "bar/bar_painting.h"
#include "core/tovrek.h"

namespace tovrek {

// A first form of showing: paint a fresh bar and show it, without the
// locked-bar test, the bar as a menu, animation or the hover click.
void Zichtbaar(Tovrek& t) {
  t.bar.MenuSwitchRequest = 0;
  if (t.bar.RedrawPending) {
    t.bar.BarShown = false;
    t.bar.RedrawPending = false;
  }
  BarWindows& w = t.os.barWindows;
  if (t.geometry.BarLength == t.core.TwipsPerPixel - t.geometry.Gap) {
    w.Hide(BarWindow::FrmTovrek);
    w.Hide(BarWindow::PicIcoon);
    t.geometry.BarEmpty = false;
    return;
  }
  if (t.bar.BarShown) return;
  t.bar.BarShown = true;
  t.bar.DwellStart = 0;
  PaintBarBackground(t);
  if (!t.geometry.BarEmpty) DrawBarButtons(t);
  w.Show(BarWindow::FrmTovrek);
  w.Refresh(BarWindow::FrmTovrek);
}

void MaakFrmTovrekSchoon(Tovrek& t) {
  if (t.bar.SlotMode != slot_mode::Off || t.bar.BarShown || t.bar.Dragging) return;
  BarWindows& w = t.os.barWindows;
  for (BarWindow window : {BarWindow::FrmTray, BarWindow::FrmTovrek, BarWindow::PicIcoon, BarWindow::LijnBalk})
    if (w.IsVisible(window)) w.Hide(window);
}

// Z-order and the foreground come with the showing and hiding of the bar.
void BringToFront(Tovrek& t, WindowRef window, int mode) { (void)t, (void)window, (void)mode; }

void ForceForeground(Tovrek& t, WindowRef window) { (void)t, (void)window; }

}  // namespace tovrek
