/*
 * Routes a drag from another program to the bar or to the item editor. Both OleDragOver and
 * OleDragDrop first test whether drops are accepted, then the zone and the editor, so a drop is
 * judged by the state at its own moment and not by the last drag over.
 */
#include "bar/ole_drop.h"

#include "bar/bar_show.h"
#include "bar/button_drag.h"
#include "bar/drop_marker.h"
#include "bar/drop_on_bar.h"
#include "core/tovrek.h"
#include "dialogs/item_editor.h"

namespace tovrek {

namespace {

bool EditorOpen(const Tovrek& t) { return t.bar.SlotMode != slot_mode::Off; }

}  // namespace

DropEffect OleDragOver(Tovrek& t, DropZone zone, Point screen, int shift) {
  (void)screen, (void)shift;
  if (t.bar.OLEDropMode == 0) return DropEffect::None;
  if (zone == DropZone::Form) return DropEffect::Copy;
  if (EditorOpen(t)) {
    if (t.bar.LastFrontWindow != 0) ForceForeground(t, t.bar.LastFrontWindow);
    return DropEffect::Copy;
  }
  t.bar.Dragging = true;
  int x = 0, y = 0;
  if (PointerOverBar(t, x, y)) ShowDropMarker(t, x, y);
  return DropEffect::Copy;
}

void OleDragLeave(Tovrek& t, DropZone zone) {
  // The line is drawn for the bar only, so leaving the form has nothing to hide.
  if (zone == DropZone::Bar) t.os.barWindows.Hide(BarWindow::LijnBalk);
}

void OleDragDrop(Tovrek& t, DropZone zone, const DropData& data, Point screen, int shift) {
  (void)screen, (void)shift;
  if (t.bar.OLEDropMode == 0) return;
  if (zone == DropZone::Form || EditorOpen(t)) return DropOnEditor(t, data);
  t.bar.Dragging = true;
  int x = 0, y = 0;
  // The line is placed once more from the pointer before DropOnBar runs, and hidden only after it.
  if (PointerOverBar(t, x, y)) ShowDropMarker(t, x, y);
  DropOnBar(t, &data, 0);
  t.os.barWindows.Hide(BarWindow::LijnBalk);
  AfterBarDrop(t);
}

}  // namespace tovrek
