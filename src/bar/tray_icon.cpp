#include "bar/tray_icon.h"

#include "core/text_helpers.h"
#include "core/tovrek.h"

namespace tovrek {

std::string TrayTip(Tovrek& t) {
  std::string tip = " Tovrek";
  if (t.launch.BarInactive == 1) tip += TrimRight(t.PaddedText(111));
  return tip + t.PaddedText(112) + t.paths.UserName + " (" + t.paths.GroupName + ") ";
}

// The pictures of the icon sets arrive with the tray icon; until then the
// tool tip alone tells the two states apart.
void ZetIcoon(Tovrek& t, TrayPicture picture) {
  (void)picture;
  if (t.options.BalkIcoon == 1) return;
  t.os.shell.TrayModify(TrayTip(t));
}

}  // namespace tovrek
