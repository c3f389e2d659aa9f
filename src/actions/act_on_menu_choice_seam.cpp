/*
 * Both arguments are ignored, so such a choice changes nothing yet.
 */
#include "actions/act_on_menu_choice_seam.h"

namespace tovrek {

void ActOnBarCascadeChoice(Tovrek& t, int chosen) {
  (void)t;
  (void)chosen;
}

}  // namespace tovrek
