#include "actions/command_menu.h"

#include "actions/build_popup.h"
#include "actions/command_menu_dispatch.h"
#include "actions/command_menu_layout.h"
#include "bar/bar_show.h"
#include "core/poll_timer.h"
#include "core/tovrek.h"

namespace tovrek {

namespace {

// Gives the component the skeleton's entries, in creation order, and
// notes where the command menu's own entries end.
void FillComponent(Tovrek& t, const CommandMenuLayout& l) {
  PopupState& p = t.popup;
  for (const CommandEntry& e : l.entries) {
    const int n = p.cP->AddItem(e.caption, "", 0, e.parent, -1, e.checked, e.enabled);
    if (e.isDefault) p.cP->SetDefault(n, true);
  }
  p.TopLevelEntries.assign(l.T.begin() + 1, l.T.end());
  p.BarCascades = l.BarCascades;
  p.SkeletonCount = p.cP->Count();
  p.SkeletonIcons = p.images ? p.images->Count() : 0;
  p.FixedEntryCount = p.SkeletonCount;
  p.ChosenEntry = 0;
}

// Shows the menu at the pointer; a menu closed by a right-click on an
// entry chooses that entry, with the pointer put back.
int ShowAtPointer(Tovrek& t) {
  PopupState& p = t.popup;
  ForceForeground(t, t.os.barWindows.Ref(BarWindow::FrmTovrek));
  const Point at = t.os.input.CursorPos();
  int chosen = p.cP->ShowPopupAbsolute(at.x, at.y, 0, true);
  if (p.RightClickEntry != 0) {
    chosen = p.cP->LastHighlighted();
    t.os.input.SetCursorPos(p.cP->RightClickPointer());
  }
  p.ChosenEntry = chosen;
  return chosen;
}

}  // namespace

void ShowCommandMenu(Tovrek& t) {
  StopPollTimer(t);
  HideIfVisible(t, BarWindow::FrmTray);
  BuildPopup(t, popup_kind::CommandMenu);
  const CommandMenuLayout layout = BuildCommandSkeleton(t, GatherCommandMenuFacts(t));
  if (t.popup.cP) {
    FillComponent(t, layout);
    const int chosen = ShowAtPointer(t);
    RunCommand(t, CommandFor(layout, chosen), chosen);
    ClearPopup(t);
  }
  t.poll.CommandMenuRequest = false;
  if (!t.core.Ending) StartPollTimer(t);
}

}  // namespace tovrek
