/*
 * Runs the current bar as a popup menu: the entries are built and read, the bar window is brought
 * forward, the menu is shown and a positive choice goes to ActOnMenuChoice.
 */
#include "bar/bar_as_menu.h"

#include "actions/build_popup.h"
#include "actions/menu_choice.h"
#include "bar/bar_show.h"
#include "core/tovrek.h"

namespace tovrek {

void ShowBarAsMenu(Tovrek& t) {
  BuildPopup(t, popup_kind::Bar);
  LeesMenu(t, t.CurrentBar);
  ForceForeground(t, t.os.barWindows.Ref(BarWindow::FrmTovrek));
  PopupState& p = t.popup;
  const Point pointer = t.os.input.CursorPos();
  p.ChosenEntry = p.cP->ShowPopupAbsolute(pointer.x, pointer.y, 0, true);
  if (p.RightClickEntry != 0) {
    // The entry last highlighted replaces the returned choice.
    p.ChosenEntry = p.cP->LastHighlighted();
    t.os.input.SetCursorPos(t.poll.CalledAt);
    t.bar.PauseAfterDialog = 2;
    t.bar.HighlightedPosition = 0;
  }
  if (p.ChosenEntry > 0) ActOnMenuChoice(t);
}

}  // namespace tovrek
