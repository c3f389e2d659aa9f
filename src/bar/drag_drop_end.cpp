/*
 * The items are saved whatever CurrentBar holds; the range test comes after the save, and only a
 * bar from 1 to kBarCount is laid out.
 */
#include "bar/drag_drop_end.h"

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "bar/bar_swap.h"
#include "bar/splash.h"
#include "core/tovrek.h"
#include "store/items_file.h"

namespace tovrek {

void EindeDragDrop(Tovrek& t) {
  RestoreScreenPointer(t);
  CloseSplash(t);
  SaveItems(t, 0);
  if (t.CurrentBar < 1 || t.CurrentBar > kBarCount) return;
  ControleerAantalItems(t, t.CurrentBar);
  WaardenForceFocus(t, t.CurrentBar);
  Zichtbaar(t);
}

}  // namespace tovrek
