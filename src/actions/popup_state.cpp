/*
 * Answers from and resets single fields of the popup record t.popup.
 */
#include "actions/popup_state.h"

#include "core/tovrek.h"

namespace tovrek {

bool PopupMenuOpen(const Tovrek& t) { return t.popup.PopupKind != popup_kind::None; }

void ClearRightClickEntry(Tovrek& t) { t.popup.RightClickEntry = 0; }

}  // namespace tovrek
