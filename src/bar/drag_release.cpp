#include "bar/drag_release.h"

#include "bar/button_drag.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"

namespace tovrek {

// A button drag that is still holding the mouse ends as its release would:
// the poll tick can see the button come up before the release reaches the
// bar window.
void EndDragOnRelease(Tovrek& t) {
  if (t.drop.ButtonDrag) return FinishButtonDrag(t);
  CancelDrag(t);
  UnloadForms(t, UnloadWhich::StartLogo);
}

}  // namespace tovrek
