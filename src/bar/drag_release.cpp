#include "bar/drag_release.h"

#include "core/tovrek.h"
#include "core/unload_forms.h"

namespace tovrek {

// Cancelling the OLE drag, the drag-over flag and the screen pointer come
// with the drag and drop onto the bar; the flags and the splash are done
// here.
void EndDragOnRelease(Tovrek& t) {
  t.bar.Dragging = false;
  t.geometry.BarEmpty = false;
  UnloadForms(t, UnloadWhich::StartLogo);
}

}  // namespace tovrek
