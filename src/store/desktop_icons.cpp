/*
 * Stores Focus2 unchanged as the policy, while for the icons any nonzero value means hidden.
 */
#include "store/desktop_icons.h"

#include "core/tovrek.h"

namespace tovrek {

void ApplyDesktopIcons(Tovrek& t) {
  const uint8_t hide = t.options.Focus2;
  t.os.registry.SetExplorerPolicy("NoDesktop", hide);
  t.os.desktop.ShowIcons(hide == 0 ? DesktopIcons::Shown : DesktopIcons::Hidden);
}

}  // namespace tovrek
